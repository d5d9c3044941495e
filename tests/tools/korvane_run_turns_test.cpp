// korvane-run: the results of an input reached through a link land beside
// the link; the usage, the exit status of what it refuses (an input of the
// other mode among them), an input named after "--", and the messages that
// name their file.
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"
#include "tests/tools/runner_process.h"
#include "tests/tools/tool_run.h"

namespace {

std::string Example(const std::string& name) { return std::string(KORVANE_SOURCE_DIR) + "/examples/" + name; }
void CopyExample(const std::string& name, const TempFolder& tmp, const std::string& as) {
    std::filesystem::copy_file(Example(name), tmp.File(as), std::filesystem::copy_options::overwrite_existing);
}

// mine/my.inp leads to ../shared/data.inp: the results are mine/my.res, .frq
// and .trf, and shared/ gets none. A result name that is itself a link is
// written through it, as before.
TEST(KorvaneRunNames, TheResultsLandBesideTheNameGivenNotBesideWhereItLeads) {
    TempFolder tmp;
    std::filesystem::create_directories(tmp.File("mine"));
    std::filesystem::create_directories(tmp.File("shared"));
    CopyExample("annual_no_drains.inp", tmp, "shared/data.inp");
    std::filesystem::create_symlink("../shared/data.inp", tmp.File("mine/my.inp"));
    RunnerProcess run(tmp.File("mine"), {"my.inp"});
    ASSERT_EQ(run.ExitStatus(), 0) << run.Err();
    for (const char* ext : {".res", ".frq", ".trf"}) {
        EXPECT_TRUE(std::filesystem::is_regular_file(tmp.File(std::string("mine/my") + ext))) << ext;
        EXPECT_FALSE(std::filesystem::exists(tmp.File(std::string("shared/data") + ext))) << ext;
    }
    const std::string res = FileBytes(tmp.File("mine/my.res"));
    EXPECT_NE(res.find(tmp.File("mine/my.RES")), std::string::npos);

    // mine/my.res itself a link to a file elsewhere: that file takes the result.
    std::filesystem::remove(tmp.File("mine/my.res"));
    tmp.Write("shared/kept.res", "");
    std::filesystem::create_symlink("../shared/kept.res", tmp.File("mine/my.res"));
    RunnerProcess again(tmp.File("mine"), {"my.inp"});
    ASSERT_EQ(again.ExitStatus(), 0) << again.Err();
    EXPECT_TRUE(std::filesystem::is_symlink(tmp.File("mine/my.res")));
    EXPECT_EQ(FileBytes(tmp.File("shared/kept.res")), res);
}

// 2 says that what was given was refused and nothing was run: a wrong
// command line, or an input the input check refuses.
TEST(KorvaneRunUsage, AWrongCommandLineAndARefusedInputBothExitTwo) {
    TempFolder tmp;
    const ToolRun wrong = RunTool(KORVANE_RUN_TOOL, "--what x.inp", tmp);
    EXPECT_EQ(wrong.status, 2);
    EXPECT_EQ(wrong.out, "");
    EXPECT_EQ(wrong.err.rfind("korvane-run: \"--what\" is not an option.\nusage: korvane-run", 0), 0u) << wrong.err;

    // No pore space in the root zone.
    CopyExample("annual_no_drains.inp", tmp, "bad.inp");
    std::string text = FileBytes(tmp.File("bad.inp"));
    const std::string layers = "        1.00    0.45    3.00";
    ASSERT_NE(text.find(layers), std::string::npos);
    text.replace(text.find(layers), layers.size(), "        1.00    0.00    3.00");
    tmp.Write("bad.inp", text);
    const ToolRun refused = RunTool(KORVANE_RUN_TOOL, "bad.inp", tmp);
    EXPECT_EQ(refused.status, 2) << refused.err;
    EXPECT_NE(refused.err.find("(see Error.lst)"), std::string::npos) << refused.err;
    EXPECT_FALSE(std::filesystem::exists(tmp.File("bad.res")));
}

// An input of the other mode than the command line asks for (Ky = 1 without
// --series, Ky = 0 with it) is refused as what was given, exit 2, with what to
// give instead and without the usage: its check passed, nothing was run.
TEST(KorvaneRunUsage, AnInputOfTheOtherModeExitsTwoAndRunsNothing) {
    struct Case {
        const char* example;
        const char* args;
        const char* said;
    };
    const Case cases[] = {
        {"year_by_year.inp", "x.inp", "The input file asks for a year-by-year series (Ky = 1): use --series.\n"},
        {"annual_no_drains.inp", "--series x.inp", "--series needs an input file with Ky = 1.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        TempFolder tmp;
        CopyExample(c.example, tmp, "x.inp");
        const ToolRun r = RunTool(KORVANE_RUN_TOOL, c.args, tmp);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err.substr(r.err.size() - std::string(c.said).size()), c.said) << r.err;
        EXPECT_EQ(r.err.find("usage:"), std::string::npos) << r.err;
        for (const char* ext : {".res", ".frq", ".trf"})
            EXPECT_FALSE(std::filesystem::exists(tmp.File(std::string("x") + ext))) << ext;
    }
}

// After "--" a name that begins with a dash is the input file, and it runs.
TEST(KorvaneRunUsage, AnInputNamedWithADashRunsAfterTwoDashes) {
    TempFolder tmp;
    CopyExample("annual_no_drains.inp", tmp, "-x.inp");
    const ToolRun r = RunTool(KORVANE_RUN_TOOL, "-- -x.inp", tmp);
    EXPECT_EQ(r.status, 0) << r.err;
    for (const char* ext : {".res", ".frq", ".trf"})
        EXPECT_TRUE(std::filesystem::is_regular_file(tmp.File(std::string("-x") + ext))) << ext;
}

// A file that cannot be written is named after the cause, in quotes.
TEST(KorvaneRunMessages, AnInputOutputErrorNamesItsFile) {
    TempFolder tmp;
    CopyExample("four_seasons_99_years.inp", tmp, "x.inp");
    const ToolRun full = RunTool("/bin/sh", "-c \"trap '' XFSZ; ulimit -f 100; exec '" +
                                                std::string(KORVANE_RUN_TOOL) + "' x.inp\"", tmp);
    EXPECT_EQ(full.status, 1);
    EXPECT_NE(full.err.find("Disk full: \"" + tmp.File("x.res") + "\"."), std::string::npos) << full.err;
    EXPECT_FALSE(std::filesystem::exists(tmp.File("x.res")));
}

}  // namespace
