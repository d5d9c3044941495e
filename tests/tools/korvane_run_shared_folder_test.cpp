// korvane-run started many times at once from one folder, where all of them
// write Error.lst and Warning.lst under the same names: every run gives
// exactly the answer it gives alone, its exit status and its result and
// frequency files byte for byte, on a file system with locks and on one
// without any (a preloaded flock that always fails with ENOLCK).
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/held_process.h"
#include "tests/support/temp_folder.h"
#include "tests/tools/tool_run.h"

namespace {

#ifdef KORVANE_RUN_TOOL

// One run of the set: its input in a folder of its own under the shared
// folder, and what it gives.
struct ToolCall {
    std::string input;  // relative to the shared folder
    bool series = false;
    int status = -1;
    std::string res, frq;  // empty when the file is not there
};

// The example, or the example with a root zone thinner than 0.1 m, which the
// input check refuses.
std::string Input(const TempFolder& shared, const std::string& example, bool refused) {
    const std::string folder = example + (refused ? "-refused" : "");
    std::filesystem::create_directory(shared.File(folder));
    std::string text = FileBytes(std::string(KORVANE_SOURCE_DIR) + "/examples/" + example + ".inp");
    if (refused) {
        const std::string dr = "        1.00    0.45";
        const auto at = text.find(dr);
        EXPECT_NE(at, std::string::npos) << example;
        if (at != std::string::npos) text.replace(at, dr.size(), "        0.05    0.45");
    }
    const std::string input = folder + "/" + example + ".inp";
    std::ofstream(shared.File(input), std::ios::binary) << text;
    return input;
}

ToolCall Call(const std::string& input, bool series) {
    ToolCall call;
    call.input = input;
    call.series = series;
    return call;
}

// One run started in the shared folder (the current folder), quiet, with
// the lock shim's variables `shim` (none: no shim).
std::unique_ptr<HeldProcess> Start(const ToolCall& run, const std::map<std::string, std::string>& shim) {
    ProgramStart start;
    if (!shim.empty()) {
        start.environment["LD_PRELOAD"] = KORVANE_LOCK_SHIM;
        start.environment["ASAN_OPTIONS"] = "verify_asan_link_order=0:detect_leaks=0";
        for (const auto& [name, value] : shim) start.environment["KORVANE_SHIM_" + name] = value;
    }
    start.arguments = {KORVANE_RUN_TOOL};
    if (run.series) start.arguments.emplace_back("--series");
    start.arguments.push_back(run.input);
    start.outFile = "/dev/null";
    start.errFile = "/dev/null";
    return std::make_unique<HeldProcess>(start);
}

// Waits (bounded) for the run's end: its exit status, -1 when it did not exit normally.
int Wait(HeldProcess& process, const ToolCall& run) {
    const int status = process.Wait("korvane-run " + run.input + " to end");
    return status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Starts every run at once, waits for all of them, and takes what each gave.
void RunAllAtOnce(std::vector<ToolCall>& runs, const TempFolder& shared,
                  const std::map<std::string, std::string>& shim = {}) {
    for (ToolCall& run : runs) {
        for (const char* ext : {".res", ".frq", ".trf"})
            std::filesystem::remove(shared.File(run.input.substr(0, run.input.size() - 4) + ext));
    }
    std::vector<std::unique_ptr<HeldProcess>> started;
    for (const ToolCall& run : runs) started.push_back(Start(run, shim));
    for (std::size_t i = 0; i < runs.size(); ++i) {
        ToolCall& run = runs[i];
        run.status = Wait(*started[i], run);
        const std::string base = shared.File(run.input.substr(0, run.input.size() - 4));
        run.res = std::filesystem::exists(base + ".res") ? FileBytes(base + ".res") : "";
        run.frq = std::filesystem::exists(base + ".frq") ? FileBytes(base + ".frq") : "";
    }
}

TEST(KorvaneRunSharedFolder, RunsAtOnceFromOneFolderEachGiveTheirAnswerAlone) {
    TempFolder shared;  // current: the folder every run starts from
    std::vector<ToolCall> runs;
    for (bool refused : {false, true}) {
        for (const char* example : {"annual_no_drains", "rice_and_wells", "saline_farmers_responses"})
            runs.push_back(Call(Input(shared, example, refused), false));
        runs.push_back(Call(Input(shared, "year_by_year", refused), true));
    }
    // Each alone, one after the other.
    std::vector<ToolCall> alone;
    for (const ToolCall& run : runs) {
        std::vector<ToolCall> one{run};
        RunAllAtOnce(one, shared);
        alone.push_back(one[0]);
    }
    for (std::size_t i = 0; i < alone.size(); ++i) {
        const bool refused = i >= alone.size() / 2;
        ASSERT_EQ(alone[i].status, refused ? 2 : 0) << alone[i].input;
        ASSERT_EQ(alone[i].res.empty(), refused) << alone[i].input;
    }

    // Nothing the runs do rests on locks: without any, each answer is still its own.
    const std::map<std::string, std::string> shims[] = {{}, {{"FLOCK", "enolck"}}};
    int wrong = 0;
    for (const auto& shim : shims) {
        SCOPED_TRACE(shim.empty() ? "with locks" : "without locks");
        for (int round = 1; round <= 5; ++round) {
            RunAllAtOnce(runs, shared, shim);
            for (std::size_t i = 0; i < runs.size(); ++i) {
                const bool same =
                    runs[i].status == alone[i].status && runs[i].res == alone[i].res && runs[i].frq == alone[i].frq;
                EXPECT_TRUE(same) << "round " << round << ": " << runs[i].input << " exit " << runs[i].status;
                wrong += same ? 0 : 1;
            }
        }
    }
    EXPECT_EQ(wrong, 0);
    // Only the lists of the last runs are left, no hidden copy of one.
    for (const auto& entry : std::filesystem::directory_iterator(shared.Path()))
        EXPECT_EQ(entry.path().filename().string().find(".aside"), std::string::npos) << entry.path();
}

#endif

}  // namespace
