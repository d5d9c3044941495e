/*
 * Implements the Save/run file rules. InputFileNameFor picks the ".INP" name, reusing a case-twin
 * already in the folder. SameFolder compares paths, and EnterFolder raises InOutError when a
 * folder cannot be entered. InFolder enters a folder in its constructor and returns to the
 * previous one in its destructor.
 */
#include "mainwindow/save_run_file_rules.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/core/errors.h"
#include "platform/core/file_system.h"

namespace {

// Different lengths never match; each byte goes through tolower as unsigned char.
bool EqualIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

}  // namespace

std::string InputFileNameFor(const std::string& chosen) {
    const std::string wanted = ChangeExtension(chosen, ".INP");
    if (FileExists(wanted)) return wanted;
    const std::string folder = FileFolder(wanted);
    const std::string name = FileNamePart(wanted);
    // Several case twins may exist already; take the first in name order so the
    // choice does not depend on the order the folder lists them in.
    std::vector<std::string> twins;
    std::error_code ec;
    // The error_code form stops on an unreadable folder without throwing, leaving no twins, so
    // wanted is returned.
    for (std::filesystem::directory_iterator it(folder.empty() ? "." : folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        if (EqualIgnoringCase(entry, name) && FileExists(JoinPath(folder, entry))) twins.push_back(entry);
    }
    if (twins.empty()) return wanted;
    std::sort(twins.begin(), twins.end());
    return folder + twins.front();
}

bool SameFolder(const std::string& a, const std::string& b) {
    // Equal strings skip canonicalisation; an empty string stands for the current folder.
    if (a == b) return true;
    return CanonicalPath(a.empty() ? "." : a) == CanonicalPath(b.empty() ? "." : b);
}

void EnterFolder(const std::string& folder) {
    if (!SetCurrentFolder(folder)) throw InOutError(IoCause::PathNotFound, folder);
}

// If EnterFolder throws here, the destructor never runs, so nothing is restored.
InFolder::InFolder(const std::string& folder) : previous_(::CurrentFolder()) { EnterFolder(folder); }

InFolder::~InFolder() { SetCurrentFolder(previous_); }
