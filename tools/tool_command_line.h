#pragma once
// The command line of the windowless tools, read as users of command-line
// tools expect: "--" ends the options (what follows it is an operand even
// when it begins with a dash), "--name=value" is "--name value" for an option
// that takes a value, and -h or --help anywhere before a "--" asks for the
// usage. Which arguments are options, what they mean and which the tool
// refuses, each tool decides itself, naming the argument it refuses.
#include <string>
#include <vector>

struct ToolOption {
    const char* name;  // with its dashes: "--category"
    bool takesValue;   // the next argument, or what follows '=', is its value
};

struct ToolArgument {
    std::string text;         // an option's name, an option's value or an operand, as given
    bool mayBeOption = true;  // false after "--" and for an option's value
    bool IsOption(const char* name) const { return mayBeOption && text == name; }
};

struct ToolCommandLine {
    bool help = false;                    // -h or --help stood before the options' end
    std::string refusal;                  // why the line is wrong as read, "" when nothing was refused
    std::vector<ToolArgument> arguments;  // in their order, without the "--" that ends the options
};

// Reads the arguments after the program's name. A known option that takes a
// value takes the next argument whatever it is (also "--"); one that takes
// none refuses "=value". An unknown "--name=value" stays one argument, so the
// tool names it whole.
ToolCommandLine ReadToolCommandLine(int argc, const char* const* argv, const std::vector<ToolOption>& options);

// A wrong command line: "TOOL: WHY", then the usage, on standard error; gives
// the exit status of a wrong command line, 2.
int RefuseCommandLine(const char* tool, const std::string& why, const char* usage);
