// The korvane-group tool: the tables of every category against golden
// output, the save/open round trip, Go on a shown file that is not a result
// file, Save group's name rules, the usage, and the exit status and message
// of each failure.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "output/core/line_words.h"
#include "platform/files/text_file.h"
#include "tests/tools/tool_run.h"

namespace {

class KorvaneGroup : public ::testing::Test {
protected:
    ToolRun Run(const std::string& args) { return RunTool(KORVANE_GROUP_TOOL, args, tmp); }
    std::string Example(const std::string& name) { return CopyGoldenExample(name, tmp); }
    // The tool's output with the folder as the golden files write it.
    std::string Placeholder(std::string text) const {
        const std::string folder = tmp.Path() + "/";
        for (std::size_t at; (at = text.find(folder)) != std::string::npos;) text.replace(at, folder.size(), "{FOLDER}/");
        return text;
    }
    TempFolder tmp;
};

class GoldenTable : public KorvaneGroup, public ::testing::WithParamInterface<int> {};

TEST_P(GoldenTable, PrintsTheMemosLines) {
    const int n = GetParam();
    const ToolRun r = Run("table " + std::to_string(n) + " " + Example("year_by_year"));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    const std::string golden = std::string(KORVANE_SOURCE_DIR) + "/tests/tools/golden/year_by_year/table_" +
                               std::to_string(n) + ".txt";
    EXPECT_EQ(Placeholder(r.out), FileBytes(golden));
}

INSTANTIATE_TEST_SUITE_P(Categories, GoldenTable, ::testing::Range(1, 14),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "category_" + std::to_string(info.param);
                         });

TEST_F(KorvaneGroup, SaveThenOpenPrintsTheFileAndSavesItAgainUnchanged) {
    const std::string res = Example("two_seasons_drains_reuse");
    ASSERT_EQ(Run("save 1 " + res + " crA.prn").status, 0);
    const ToolRun opened = Run("open crA.prn again.prn");
    EXPECT_EQ(opened.status, 0);
    std::string expected;
    for (const std::string& line : ReadTextLines(tmp.File("crA.prn"))) expected += line + "\n";
    EXPECT_EQ(opened.out, expected);
    EXPECT_EQ(FileBytes(tmp.File("again.prn")), FileBytes(tmp.File("crA.prn")));
    EXPECT_EQ(ReadTextLines(tmp.File("crA.prn")).front(), "\"Data from: " + tmp.File(res) + "\"");

    // The frequency category saves the frequency text unchanged.
    ASSERT_EQ(Run("save 13 " + res + " freq.prn").status, 0);
    EXPECT_EQ(FileBytes(tmp.File("freq.prn")), FileBytes(tmp.File("two_seasons_drains_reuse.frq")));
    const ToolRun refused = Run("open freq.prn");
    EXPECT_EQ(refused.status, 3);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err, "The file \"" + tmp.File("freq.prn") + "\" is not a group file: it does not begin "
                           "with the \"Data from: \" line that Save group writes.\n");
}

TEST_F(KorvaneGroup, RotationKeyThreeShowsC3StarUnderItsName) {
    const ToolRun r = Run("table 1 " + Example("rice_and_wells"));
    ASSERT_EQ(r.status, 0) << r.err;
    std::istringstream out(r.out);
    std::vector<std::string> lines;
    for (std::string line; std::getline(out, line);) lines.push_back(line);
    ASSERT_GT(lines.size(), 5u);
    // Ten names over ten fields: C3* of year 0 season 1 is 2.57.
    EXPECT_EQ(Words(lines[3]).size(), 10u);
    EXPECT_EQ(Words(lines[3]).back(), "C3*");
    EXPECT_EQ(Words(lines[4]).size(), 10u);
    EXPECT_EQ(Words(lines[4]).back(), "2.57");
}

TEST_F(KorvaneGroup, FailuresGiveTheWindowsMessage) {
    const std::string rerun = ": run the input file again with Save/run.\n";
    const ToolRun missing = Run("table 2 missing.res");
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "The file \"" + tmp.File("missing.res") +
                               "\" does not exist. A result file is written by a run, beside its input file" + rerun);
    EXPECT_EQ(missing.out, "");
    // A result file without its frequency file beside it.
    const std::string res = Example("year_by_year");
    std::filesystem::remove(tmp.File("year_by_year.frq"));
    const ToolRun noFrequency = Run("table 13 " + res);
    EXPECT_EQ(noFrequency.status, 1);
    EXPECT_EQ(noFrequency.err, "The file \"" + tmp.File("year_by_year.frq") +
                                   "\" does not exist. A frequency file is written by a run, beside its result file" +
                                   rerun);
    EXPECT_EQ(noFrequency.out, "");
    std::filesystem::create_directory(tmp.File("year_by_year.frq"));
    EXPECT_EQ(Run("table 13 " + res).err, "The file \"" + tmp.File("year_by_year.frq") +
                                              "\"could not be opened. It may be damaged or in use by another "
                                              "program.\n");

    std::ofstream(tmp.File("bad.prn")) << "\"Data from: x\"\r\n\"a\" \r\n\"b\" \r\n Year Season    Zs\r\n"
                                          "  0       1      0.5x   \r\n#\r\nSeason durations\r\n 12.0  months\r\n";
    const ToolRun bad = Run("open bad.prn");
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.err, "The group file \"" + tmp.File("bad.prn") +
                           "\" has no number in column 3 (Zs) of line 5: '0.5x' is not a valid floating point "
                           "value.\n");

    // A group file's defect named, with the file's text on standard output.
    std::ofstream(tmp.File("cut.prn")) << "\"Data from: x\"\r\n\"a\" \r\n\"b\" \r\n Year Season    Zs\r\n"
                                          "  0       1      0.5    \r\n";
    const ToolRun cut = Run("open cut.prn");
    EXPECT_EQ(cut.status, 1);
    EXPECT_EQ(cut.err, "The group file \"" + tmp.File("cut.prn") + "\" has no \"#\" line after its rows.\n");

    EXPECT_EQ(Run("table 14 x.res").status, 2);
    EXPECT_EQ(Run("table").status, 2);
    EXPECT_EQ(Run("tables 1 x.res").status, 2);
}

TEST_F(KorvaneGroup, AFrequencyFileGivesTheGroupsOfItsResultAnyOtherTextIsRefused) {
    const std::string res = Example("annual_no_drains");
    const ToolRun fromResult = Run("table 5 " + res);
    const ToolRun fromFrequency = Run("table 5 annual_no_drains.frq");
    EXPECT_EQ(fromFrequency.status, 0) << fromFrequency.err;
    EXPECT_EQ(fromFrequency.out, fromResult.out);
    // The source, titles and heading, then year 0 and ten years.
    EXPECT_EQ(std::count(fromFrequency.out.begin(), fromFrequency.out.end(), '\n'), 4 + 11);
    EXPECT_EQ(fromFrequency.out.rfind("\"Data from: " + tmp.File(res) + "\"\n", 0), 0u);
    tmp.Write("notes.txt", "Field notes\r\nDrains cleaned in March.\r\n");
    const ToolRun notes = Run("table 5 notes.txt");
    EXPECT_EQ(notes.status, 1);
    EXPECT_EQ(notes.out, "");
    EXPECT_EQ(notes.err, "The file \"" + tmp.File("notes.txt") + "\" holds no season block of a result file, so no "
                         "output group can be taken from it. Open a result file (.res) with \"Open output file\".\n");
    EXPECT_EQ(Run("save 5 notes.txt g.prn").status, 1);
    EXPECT_FALSE(std::filesystem::exists(tmp.File("g.prn")));
}

TEST_F(KorvaneGroup, SaveFollowsSaveGroupsNameRules) {
    const std::string res = Example("year_by_year");
    // The extension put on, whatever was given.
    ASSERT_EQ(Run("save 5 " + res + " dw.txt").status, 0);
    EXPECT_TRUE(std::filesystem::exists(tmp.File("dw.prn")));
    EXPECT_FALSE(std::filesystem::exists(tmp.File("dw.txt")));
    ASSERT_EQ(Run("open dw.prn again").status, 0);
    EXPECT_EQ(FileBytes(tmp.File("again.prn")), FileBytes(tmp.File("dw.prn")));
    // A folder with a dot in its name is no second dot.
    std::filesystem::create_directory(tmp.File("run.v1"));
    EXPECT_EQ(Run("save 5 " + res + " run.v1/g.prn").status, 0);
    EXPECT_TRUE(std::filesystem::exists(tmp.File("run.v1/g.prn")));
    // Two dots: the window's message, nothing written.
    for (const std::string& args : std::vector<std::string>{"save 5 " + res + " a.b.prn", "save 5 " + res + " a.b.txt",
                                                            "open dw.prn a.b.prn"}) {
        SCOPED_TRACE(args);
        const ToolRun r = Run(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, "The number of dots (.) in the file name should not be greater than 1. Please adjust.\n");
        EXPECT_EQ(r.out, "");
        EXPECT_FALSE(std::filesystem::exists(tmp.File("a.b.prn")));
    }
}

// After "--" even "-h" names a file: the table of a result file named so.
TEST_F(KorvaneGroup, TwoDashesEndTheOptions) {
    const std::string res = Example("year_by_year");
    std::filesystem::rename(tmp.File(res), tmp.File("-h.res"));
    std::filesystem::rename(tmp.File("year_by_year.frq"), tmp.File("-h.frq"));
    const ToolRun r = Run("table 1 -- -h.res");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const std::string golden = FileBytes(std::string(KORVANE_SOURCE_DIR) + "/tests/tools/golden/year_by_year/table_1.txt");
    std::string expected = golden;
    const std::string source = "{FOLDER}/year_by_year.res";
    ASSERT_NE(expected.find(source), std::string::npos);
    expected.replace(expected.find(source), source.size(), "{FOLDER}/-h.res");
    EXPECT_EQ(Placeholder(r.out), expected);
}

// The usage says what open does with a file that is not a group file, as
// it does it (the refusals' table holds the exit status and the message).
TEST(ToolUsage, GroupsUsageSaysWhatOpenGivesForAFileThatIsNoGroupFile) {
    TempFolder tmp;
    const ToolRun r = RunTool(KORVANE_GROUP_TOOL, "--help", tmp);
    EXPECT_NE(r.out.find("korvane-group open FILE.prn [OUT.prn]     the lines Group file shows; saved again as "
                         "OUT.prn\n"
                         "                                                 (a FILE.prn that is not a group file: "
                         "nothing printed,\n"
                         "                                                 its name on standard error, exit status "
                         "3)\n"),
              std::string::npos)
        << r.out;
}

// The three tools alike: -h and --help, wherever they stand, print a usage
// that lists them on standard output; a wrong command line prints it on
// standard error after a line that says why, exits 2 and leaves nothing
// behind.
TEST(ToolUsage, HelpGoesToStandardOutputAWrongCommandLineToStandardError) {
    struct Case {
        const char* tool;
        std::vector<std::string> helps;
        const char* start;  // of the usage
        const char* holds;  // a part of it: the category range, the option
        std::vector<std::string> wrongs;
    };
    std::vector<Case> cases = {
        {KORVANE_GROUP_TOOL, {"-h", "--help", "table -h"}, "usage: korvane-group table N RESULT.res", "(1-13)",
         {"tables 1 x.res", "", "table 1"}},
        {KORVANE_RUN_TOOL, {"-h", "--help", "x.inp --help", "--what -h"}, "usage: korvane-run [--series] INPUT.inp",
         "--series a year-by-year", {"--what x.inp", "", "--series", "a.inp b.inp", "-x"}}};
#ifdef KORVANE_GRAPH_TOOL
    cases.push_back({KORVANE_GRAPH_TOOL, {"-h", "--help", "--axes --help"}, "usage: korvane-graph FILE.prn OUT.bmp",
                     "(1-12)", {"--category 13 a.res b.bmp", "", "a.prn"}});
#endif
    for (const Case& c : cases) {
        TempFolder tmp;
        std::string usage;
        for (const std::string& help : c.helps) {
            SCOPED_TRACE(std::string(c.tool) + " " + help);
            const ToolRun r = RunTool(c.tool, help, tmp);
            EXPECT_EQ(r.status, 0);
            EXPECT_EQ(r.err, "");
            EXPECT_EQ(r.out.rfind(c.start, 0), 0u) << r.out;
            EXPECT_NE(r.out.find(c.holds), std::string::npos) << r.out;
            EXPECT_NE(r.out.find(" -h | --help "), std::string::npos) << r.out;
            usage = r.out;
        }
        for (const std::string& wrong : c.wrongs) {
            SCOPED_TRACE(std::string(c.tool) + " " + wrong);
            const ToolRun r = RunTool(c.tool, wrong, tmp);
            EXPECT_EQ(r.status, 2);
            EXPECT_EQ(r.out, "");
            const std::string why = std::string("korvane-") + (std::strrchr(c.tool, '-') + 1) + ": ";
            EXPECT_EQ(r.err.rfind(why, 0), 0u) << r.err;
            ASSERT_GT(r.err.size(), usage.size());
            EXPECT_EQ(r.err.substr(r.err.find('\n') + 1), usage);
        }
        // Only the two files the runs' output went to.
        std::vector<std::string> left;
        for (const auto& entry : std::filesystem::directory_iterator(tmp.Path()))
            left.push_back(entry.path().filename().string());
        std::sort(left.begin(), left.end());
        EXPECT_EQ(left, (std::vector<std::string>{"err.txt", "out.txt"})) << c.tool;
    }
}

}  // namespace
