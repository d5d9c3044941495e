/*
 * Splits argv into options, their values and operands in order, marking which may be options, and
 * records help and the first refusal; RefuseCommandLine prints a refusal with the usage.
 */
#include "tools/tool_command_line.h"

#include <iostream>

namespace {

// Returns the first option whose name equals name exactly, or null.
const ToolOption* Known(const std::vector<ToolOption>& options, const std::string& name) {
    for (const ToolOption& option : options)
        if (name == option.name) return &option;
    return nullptr;
}

}  // namespace

ToolCommandLine ReadToolCommandLine(int argc, const char* const* argv, const std::vector<ToolOption>& options) {
    ToolCommandLine line;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (optionsEnded) {
            line.arguments.push_back({arg, false});
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        // Help wins wherever it stands before the options' end, also where a
        // value was expected.
        if (arg == "-h" || arg == "--help") line.help = true;
        // Only a "--" argument is split at its first '=': "--category=a=b" looks up "--category",
        // while "-c=x" is looked up whole.
        const std::size_t equals = arg.rfind("--", 0) == 0 ? arg.find('=') : std::string::npos;
        const ToolOption* option = Known(options, arg.substr(0, equals));
        if (option == nullptr) {
            line.arguments.push_back({arg, true});
            continue;
        }
        // The name is stored without "=value", so "--category=x" reads as "--category" then "x".
        line.arguments.push_back({option->name, true});
        if (equals != std::string::npos) {
            // Only the first such refusal is kept, and reading goes on.
            if (!option->takesValue && line.refusal.empty())
                line.refusal = "\"" + arg + "\": " + option->name + " takes no value.";
            if (option->takesValue) line.arguments.push_back({arg.substr(equals + 1), false});
        } else if (option->takesValue && i + 1 < argc) {
            const std::string value = argv[++i];
            if (value == "-h" || value == "--help") line.help = true;
            line.arguments.push_back({value, false});
        }
    }
    return line;
}

int RefuseCommandLine(const char* tool, const std::string& why, const char* usage) {
    std::cerr << tool << ": " << why << "\n" << usage;
    return 2;
}
