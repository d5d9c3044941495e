// korvane-group: the Output page's group commands without windows, over the
// same code the page runs (a tool for tests, not part of the program).
//
//   korvane-group table N RESULT.res         the memo's lines after Go for category N (1 to 13)
//   korvane-group save N RESULT.res OUT.prn  the file Save group writes after that Go
//   korvane-group open FILE.prn [OUT.prn]    the memo's lines after Group file; with OUT.prn
//                                            the group is then saved again as Save group would
//   korvane-group -h | --help                the usage, on standard output
//
// "--" ends the options (-h and --help, the only ones): a file named after it
// may begin with a dash.
// OUT.prn follows Save group's name rules: its extension is replaced by
// ".prn", and a name with more than one dot is refused with the window's
// message. Lines go to standard output, one per line with "\n"; the window's
// messages go to standard error. Exit status: 0 done, 1 a failure (its
// message given), 3 when FILE.prn is not a group file (said on standard
// error, nothing on standard output), 2 for a wrong command line, said
// before the usage (an OUT.prn that names a folder, or has two dots, among
// them).
// The source line names the result file by its absolute path, as in the window.
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "dataset/datamod.h"
#include "output/core/group_commands.h"
#include "output/core/group_files.h"
#include "output/core/group_table.h"
#include "platform/core/errors.h"
#include "platform/core/file_system.h"
#include "platform/core/number_text.h"
#include "platform/core/save_rules.h"
#include "platform/core/services.h"
#include "tools/tool_command_line.h"

namespace {

constexpr const char* kUsage =
    "usage: korvane-group table N RESULT.res          the lines Go shows for output category N (1-13)\n"
    "       korvane-group save N RESULT.res OUT.prn   the file Save group writes after that Go (N 1-13)\n"
    "       korvane-group open FILE.prn [OUT.prn]     the lines Group file shows; saved again as OUT.prn\n"
    "                                                 (a FILE.prn that is not a group file: nothing printed,\n"
    "                                                 its name on standard error, exit status 3)\n"
    "       korvane-group -h | --help                 this text\n"
    "OUT.prn is given the extension .prn, as Save group gives it.\n"
    "-- ends the options: a file name after it may begin with a dash.\n";

// A wrong command line: what was refused and why, then the usage.
int Usage(const std::string& why) { return RefuseCommandLine("korvane-group", why, kUsage); }

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// The arguments a command takes after its name, as the usage names them.
std::string ArgumentsOf(const std::string& command) {
    if (command == "table") return "N RESULT.res";
    if (command == "save") return "N RESULT.res OUT.prn";
    return "FILE.prn [OUT.prn]";
}

// Why a command line with a known command and `given` arguments after it is
// wrong in number, or empty when it is right.
std::string WrongCount(const std::string& command, std::size_t given) {
    const bool right = (command == "table" && given == 2) || (command == "save" && given == 3) ||
                       (command == "open" && (given == 1 || given == 2));
    if (right) return "";
    return command + " takes " + ArgumentsOf(command) + "; " + std::to_string(given) + " argument" +
           (given == 1 ? "" : "s") + " given.";
}

void Print(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) std::cout << line << "\n";
}

bool Category(const std::string& text, int& n) {
    std::int32_t value = 0;
    if (!TryTextToInt(text, value) || value < 1 || value > kGroupCategoryCount) return false;
    n = value;
    return true;
}

int Run(const std::vector<std::string>& args) {
    TDataMod& dm = DataMod;
    const std::string& command = args[0];
    if (command != "table" && command != "save" && command != "open")
        return Usage(Quoted(command) + " is not a command: the commands are table, save and open.");
    if (const std::string why = WrongCount(command, args.size() - 1); !why.empty()) return Usage(why);
    // The file written is the last argument of save and of open with OUT.prn,
    // named as Save group names it; refused before anything is read.
    const bool writes = command == "save" || (command == "open" && args.size() == 3);
    std::string output;
    if (writes) {
        // A folder's name would be written as a hidden ".prn" inside it.
        if (NamesAFolder(args.back()))
            return Usage(Quoted(args.back()) + " names a folder, not a group file to write.");
        output = GroupFileNameFor(args.back());
        if (TooManyDots(output)) {
            std::cerr << kTooManyDotsMessage << "\n";
            return 2;
        }
    }
    if ((command == "table" && args.size() == 3) || (command == "save" && args.size() == 4)) {
        int n = 0;
        if (!Category(args[1], n))
            return Usage(Quoted(args[1]) + " is not an output category: N is a whole number from 1 to " +
                         std::to_string(kGroupCategoryCount) + ".");
        std::vector<std::string> memo;
        if (RunGroupCategory(dm, n, CanonicalPath(args[2]), memo) == GroupGoOutcome::Failed) return 1;
        if (command == "table") {
            Print(memo);
            return 0;
        }
        return WriteGroupData(dm, n == kFrequencyCategory, output) ? 0 : 1;
    }
    if (command == "open" && (args.size() == 2 || args.size() == 3)) {
        std::vector<std::string> memo;
        const GroupOpenOutcome outcome = OpenGroupFile(dm, CanonicalPath(args[1]), memo);
        if (outcome == GroupOpenOutcome::CannotRead) return 1;
        // The window shows such a file's text and says nothing; a script is told.
        if (outcome == GroupOpenOutcome::NotGroupFile) {
            std::cerr << NotGroupFileMessage(dm.FileName) << "\n";
            return 3;
        }
        Print(memo);
        if (outcome == GroupOpenOutcome::BadContent) return 1;
        if (args.size() == 3 && !dm.WriteGroupFile(output)) return 1;
        return 0;
    }
    return 2;  // not reached: every other command line was refused above
}

}  // namespace

int main(int argc, char** argv) {
    // The commands take no options; a name that begins with a dash is a file's.
    const ToolCommandLine line = ReadToolCommandLine(argc, argv, {});
    if (line.help) {
        std::cout << kUsage;
        return 0;
    }
    std::vector<std::string> args;
    for (const ToolArgument& arg : line.arguments) args.push_back(arg.text);
    if (args.empty()) return Usage("no command given.");
    try {
        return Run(args);
    } catch (const KorvaneError& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
}
