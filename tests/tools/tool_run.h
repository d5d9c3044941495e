#pragma once
// Runs a windowless tool as a program in a temporary folder (the current
// folder of the test), with its standard output and error kept, and copies
// golden result files of the examples there.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "tests/support/held_process.h"
#include "tests/support/temp_folder.h"

struct ToolRun {
    int status = -1;  // the exit status, -1 when the tool did not exit normally
    std::string out, err;
};

inline std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// `args` is shell text; `environment` replaces the variables it names. The
// run is bounded: a tool that hangs fails the test and is killed.
inline ToolRun RunTool(const std::string& tool, const std::string& args, const TempFolder& tmp,
                       const std::map<std::string, std::string>& environment = {}) {
    ProgramStart start;
    start.arguments = {"/bin/sh", "-c", "exec '" + tool + "' " + args};
    start.environment = environment;
    start.outFile = tmp.File("out.txt");
    start.errFile = tmp.File("err.txt");
    HeldProcess run(start);
    const int rc = run.Wait(tool + " " + args + " to end");
    ToolRun r;
    r.status = rc != -1 && WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    r.out = FileBytes(tmp.File("out.txt"));
    r.err = FileBytes(tmp.File("err.txt"));
    return r;
}

// The golden result file of an example and its frequency file, copied into
// the folder; gives the result file's name there.
inline std::string CopyGoldenExample(const std::string& name, const TempFolder& tmp) {
    const std::string from = std::string(KORVANE_SOURCE_DIR) + "/tests/model/golden/" + name;
    for (const char* ext : {".res", ".frq"})
        std::filesystem::copy_file(from + ext, tmp.File(name + ext), std::filesystem::copy_options::overwrite_existing);
    return name + ".res";
}
