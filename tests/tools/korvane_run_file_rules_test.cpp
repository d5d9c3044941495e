// korvane-run decides from its own input check, never from the folder's
// Error.lst: another run's list that lands under the name right after this
// run's list took it (the process held there by the shim) changes neither
// the verdict nor the exit status.
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"
#include "tests/tools/runner_process.h"
#include "tests/tools/tool_run.h"

namespace {

std::string ExampleText(const std::string& name) {
    std::ifstream in(std::string(KORVANE_SOURCE_DIR) + "/examples/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

constexpr const char* kHeader = " THE FOLLOWING ERRORS WERE FOUND IN THE INPUT FILE:\r\n\r\n";

TEST(FileRules, TheVerdictIsTheRunsOwnCheckWhateverListLandsAfterIt) {
    struct Case {
        const char* name;
        bool refused;       // the input check refuses this run's input (Dc below Dr)
        std::string theirs; // the other run's Error.lst
    };
    const Case cases[] = {
        {"a sound input, their list with an error", false,
         std::string(kHeader) + " Critical depth Dc must be > rootzone depth Dr.\r\n"},
        {"a refused input, their list without one", true, kHeader},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder tmp;
        std::string input = ExampleText("annual_no_drains.inp");
        if (c.refused) {
            const std::string dc = "        3.0     2.5     5.0     2.50    2.00";
            const auto at = input.find(dc);
            ASSERT_NE(at, std::string::npos);
            input.replace(at, dc.size(), "        3.0     2.5     5.0     2.50    0.50");
        }
        tmp.Write("x.inp", input);
        // Held right after its first rename: its Error.lst has taken the name.
        RunnerProcess run(tmp.Path(), {"x.inp"}, {{"STOP_AFTER_RENAME", "1"}});
        ASSERT_TRUE(run.WaitStopped()) << run.Err();
        const std::string own = tmp.Read("Error.lst");
        ASSERT_EQ(own.rfind(kHeader, 0), 0u) << own;
        ASSERT_EQ(own.size() > std::string(kHeader).size(), c.refused) << own;
        // The other run's list lands as a list does: whole, by a rename.
        tmp.Write("theirs.tmp", c.theirs);
        std::filesystem::rename(tmp.File("theirs.tmp"), tmp.File("Error.lst"));
        run.Signal(SIGCONT);
        EXPECT_EQ(run.ExitStatus(), c.refused ? 2 : 0) << run.Err();
        EXPECT_EQ(std::filesystem::exists(tmp.File("x.res")), !c.refused);
        EXPECT_EQ(tmp.Read("Error.lst"), c.theirs);  // not this run's: it stays
    }
}

}  // namespace
