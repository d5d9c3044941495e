#include "dataset/list_files.h"

#include "platform/core/file_system.h"

std::string ListNotWrittenMessage(const std::string& listPath, const InOutError& e) {
    return "The list \"" + listPath + "\" could not be written: " + e.what() +
           ". The run goes on from what it found itself; to keep its lists, start the program from a folder where "
           "files can be written.";
}

std::string ListPath(const char* listName) { return JoinPath(CurrentFolder(), listName); }
