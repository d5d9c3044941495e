#include "output/core/open_failure.h"

#include "platform/core/file_system.h"

namespace {

std::string LowerCase(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// What to do about a file that is not there, by the kind its extension names.
std::string NextStepForMissing(const std::string& fileName) {
    const std::string ext = LowerCase(FileExtension(fileName));
    const char* rerun = ": run the input file again with Save/run.";
    if (ext == ".frq") return std::string("A frequency file is written by a run, beside its result file") + rerun;
    if (ext == ".res") return std::string("A result file is written by a run, beside its input file") + rerun;
    return "Check the file's name and folder.";
}

std::string Quoted(const std::string& fileName) { return "\"" + fileName + "\""; }

std::string MayBeDamaged(const std::string& fileName) {
    // No blank after the closing quote: the input file's messages are worded so too.
    return "The file " + Quoted(fileName) + "could not be opened. It may be damaged or in use by another program.";
}

}  // namespace

std::string CannotReadMessage(const std::string& fileName) {
    if (NothingNamed(fileName))
        return "The file " + Quoted(fileName) + " does not exist. " + NextStepForMissing(fileName);
    return MayBeDamaged(fileName);
}

std::string CannotCreateMessage(const std::string& fileName) { return MayBeDamaged(fileName); }
