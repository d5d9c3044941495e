/*
 * Builds the messages about the run's error and warning lists and keeps, for each list, a
 * process-wide flag recording whether its write failure has been shown. ShowListNotWritten picks
 * the flag by comparing the name with kErrorListName, so any other name shares the warning flag;
 * ForgetListsNotWrittenSaid clears both.
 */
#include "dataset/list_files.h"

#include <sys/stat.h>

#include "platform/core/file_system.h"
#include "platform/core/services.h"

namespace {

// Each list's failure is said once while the program runs.
bool errorListSaid = false;
bool warningListSaid = false;

// False when nothing exists at the path or it is not a directory.
bool FolderStandsAt(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

std::string ListNotWrittenMessage(const std::string& listPath, const InOutError& e) {
    // A folder in the list's place is no matter of rights: the folder around it may well be writable.
    if (FolderStandsAt(listPath)) {
        return "The list \"" + listPath +
               "\" could not be written: a folder stands under its name. The run goes on from what it found "
               "itself; to keep its lists, remove or rename that folder.";
    }
    // Otherwise the cause text from the exception is quoted.
    return "The list \"" + listPath + "\" could not be written: " + e.what() +
           ". The run goes on from what it found itself; to keep its lists, start the program from a folder where "
           "files can be written.";
}

std::string ListNotRemovedMessage(const std::exception& e) {
    const auto* io = dynamic_cast<const InOutError*>(&e);
    // Falls back to "A list" when e is no InOutError or carries an empty path.
    const std::string list = io != nullptr && !io->Path().empty() ? "The list \"" + io->Path() + "\"" : "A list";
    return list + " that this run wrote could not be removed: " + e.what() +
           ". It stays in the folder until a run writes that list again; this run's results do not depend on it.";
}

void ShowListNotWritten(const char* listName, const InOutError& e) {
    bool& said = std::string(listName) == kErrorListName ? errorListSaid : warningListSaid;
    if (said) return;
    said = true;
    ShowMessage(ListNotWrittenMessage(ListPath(listName), e));
}

void ForgetListsNotWrittenSaid() { errorListSaid = warningListSaid = false; }

// The folder is taken at call time, so a later change of folder changes the path.
std::string ListPath(const char* listName) { return JoinPath(CurrentFolder(), listName); }
