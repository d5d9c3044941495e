// The group in hand keeps its own time frame, file and line count: an input
// file read after Go (which writes the data set's Ns, Ny, Ts, FileName and
// LineCount) changes neither Save group, the frequency text saved nor the
// graph. And Go reads the result file under the name it is given, with the
// frequency file found beside it in the extension's letter case; on a shown
// frequency file it reads the result file beside that, in the same way.
#include <filesystem>
#include <string>
#include <vector>

#include "output/core/group_files.h"
#include "platform/core/file_system.h"
#include "tests/output_core/graph_test_groups.h"
#include "tests/output_core/group_fixture.h"

namespace {

class GroupTimeFrame : public GroupTest {
protected:
    // Reads an example input file as Open input file does.
    void ReadInput(const std::string& example) {
        dm.FileName = std::string(KORVANE_SOURCE_DIR) + "/examples/" + example;
        ASSERT_TRUE(dm.ReadInputFile()) << example;
    }
    // The graph of the group in hand on the recording canvas.
    RecordingCanvas Graph() { return Drawn(CopyGroupInHand(dm, SeriesPresent)); }
};

TEST_F(GroupTimeFrame, AnInputFileReadAfterGoChangesNeitherTheFileNorTheGraph) {
    // Ten years of one season, and year 0.
    const std::string res = Example("annual_no_drains");
    Go(5, res);
    const RecordingCanvas before = Graph();
    ASSERT_NE(before.FindText("Korvane: annual_no_drains.res"), nullptr);

    // Four seasons, 99 years, and another file name in the data set.
    ReadInput("four_seasons_99_years.inp");
    ASSERT_EQ(dm.Ns, 4);
    ASSERT_EQ(dm.FileName.substr(dm.FileName.size() - 4), ".inp");

    ASSERT_TRUE(WriteGroupData(dm, false, tmp.File("dw.prn")));
    const std::vector<std::string> lines = FileLines(tmp.File("dw.prn"));
    ASSERT_EQ(lines.size(), 11u + 7u);
    EXPECT_EQ(lines.back(), " 12.0  months");
    EXPECT_EQ(lines[0], "\"Data from: " + res + "\"");

    const RecordingCanvas after = Graph();
    EXPECT_NE(after.FindText("Korvane: annual_no_drains.res"), nullptr);
    EXPECT_NE(after.FindText("11"), nullptr);  // eleven annual rows: the last year label
    EXPECT_EQ(after.ops.size(), before.ops.size());
    for (std::size_t i = 0; i < std::min(after.ops.size(), before.ops.size()); ++i) {
        EXPECT_EQ(after.ops[i].from, before.ops[i].from) << i;
        EXPECT_EQ(after.ops[i].to, before.ops[i].to) << i;
        EXPECT_EQ(after.ops[i].text, before.ops[i].text) << i;
    }

    // Reopened, the file keeps its annual time frame.
    ASSERT_EQ(Open(tmp.File("dw.prn")), GroupOpenOutcome::Opened);
    EXPECT_EQ(dm.GroupNs, 1);
    EXPECT_EQ(dm.GroupNy, 11);
    EXPECT_EQ(dm.GroupTs[1], 12.0);
    EXPECT_EQ(dm.GroupFileName, tmp.File("dw.prn"));
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(GroupTimeFrame, TheFrequencyTextIsSavedWholeAfterAnInputFileOfFewerOrMoreLines) {
    const std::string res = Example("annual_no_drains");
    Go(13, res, GroupGoOutcome::FrequencyText);
    const std::string frequency = tmp.Read("annual_no_drains.frq");
    ASSERT_EQ(dm.GroupLineCount, 69);

    ReadInput("annual_no_drains.inp");  // 40 lines
    ASSERT_EQ(dm.LineCount, 40);
    ASSERT_TRUE(WriteGroupData(dm, true, tmp.File("fewer.prn")));
    EXPECT_EQ(tmp.Read("fewer.prn"), frequency);

    // More lines than the text holds: once a range error, now the text alone.
    dm.LineCount = 400;
    ASSERT_TRUE(WriteGroupData(dm, true, tmp.File("more.prn")));
    EXPECT_EQ(tmp.Read("more.prn"), frequency);
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(GroupTimeFrame, AResultNamedInCapitalsIsReadAsNamedWithItsFrequencyFile) {
    Example("rice_and_wells");
    std::filesystem::rename(tmp.File("rice_and_wells.res"), tmp.File("UP.RES"));
    std::filesystem::rename(tmp.File("rice_and_wells.frq"), tmp.File("UP.FRQ"));
    const std::vector<std::string> memo = Go(1, tmp.File("UP.RES"));
    EXPECT_EQ(memo[0], "\"Data from: " + tmp.File("UP.RES") + "\"");
    EXPECT_EQ(dm.RowCount, 42);
    EXPECT_EQ(dm.FileName, tmp.File("UP.RES"));

    EXPECT_EQ(Go(13, tmp.File("UP.RES"), GroupGoOutcome::FrequencyText), FileLines(tmp.File("UP.FRQ")));
    EXPECT_EQ(dm.FileName, tmp.File("UP.RES"));
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(GroupTimeFrame, AForeignExtensionIsReadItselfNotTheResultBesideIt) {
    // shown.bak holds one run, shown.res beside it another.
    Example("rice_and_wells");
    Example("annual_no_drains");
    std::filesystem::copy_file(tmp.File("rice_and_wells.res"), tmp.File("shown.bak"));
    std::filesystem::copy_file(tmp.File("annual_no_drains.res"), tmp.File("shown.res"));
    Go(5, tmp.File("shown.bak"));
    EXPECT_EQ(dm.RowCount, 42);  // rice_and_wells: 20 years of two seasons and year 0
    EXPECT_EQ(dm.GroupNs, 2);
    EXPECT_EQ(dm.GroupFileName, tmp.File("shown.bak"));

    // Its frequency file is shown.frq; without one, the reader names that file.
    Go(13, tmp.File("shown.bak"), GroupGoOutcome::Failed);
    EXPECT_EQ(services.messages, std::vector<std::string>{"The file \"" + tmp.File("shown.frq") +
                                                          "\" does not exist. A frequency file is written by a "
                                                          "run, beside its result file: run the input file again "
                                                          "with Save/run."});
    EXPECT_EQ(dm.FileName, tmp.File("shown.bak"));
}

// The frequency file beside a result file, and the result file Go reads for
// a shown file: in the extension's case, or in the other where only that exists.
TEST(FilesBesideEachOther, TheExtensionsCaseOrTheOtherWhereOnlyThatExists) {
    TempFolder tmp;
    struct Case {
        std::string (*rule)(const std::string&);
        const char* given;
        const char* present;  // the file beside it that exists, or ""
        const char* expected;
    };
    const auto frq = FrequencyFileOf;
    const auto res = ResultFileOf;
    const Case cases[] = {
        {frq, "run.res", "", "run.frq"},        {frq, "UP.RES", "", "UP.FRQ"},
        {frq, "up.Res", "", "up.frq"},          {frq, "shown.bak", "", "shown.frq"},
        {frq, "noext", "", "noext.frq"},        {frq, "UP.RES", "UP.frq", "UP.frq"},
        {frq, "run.res", "run.FRQ", "run.FRQ"}, {frq, "run.res", "run.frq", "run.frq"},
        // A shown frequency file's result file; any other file itself.
        {res, "g.frq", "", "g.res"},            {res, "UP.FRQ", "", "UP.RES"},
        {res, "up.Frq", "", "up.res"},          {res, "UP.FRQ", "UP.res", "UP.res"},
        {res, "g.frq", "g.RES", "g.RES"},       {res, "g.frq", "g.res", "g.res"},
        {res, "UP.RES", "", "UP.RES"},          {res, "shown.bak", "", "shown.bak"},
        {res, "notes.txt", "", "notes.txt"},    {res, "frq", "", "frq"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.given) + " " + c.present);
        const std::string folder = tmp.File("case" + std::to_string(n++));
        std::filesystem::create_directory(folder);
        if (*c.present != '\0') WriteTextLines(folder + "/" + c.present, {"x"});
        EXPECT_EQ(c.rule(folder + "/" + c.given), folder + "/" + c.expected);
    }
}

TEST_F(GroupTimeFrame, GoOnAShownFrequencyFileReadsTheResultBesideIt) {
    const std::string res = Example("annual_no_drains");
    const std::string frq = ChangeExtension(res, ".frq");
    const std::vector<std::string> fromResult = Go(5, res);
    const std::vector<std::string> fromFrequency = Go(5, frq);
    EXPECT_EQ(fromFrequency, fromResult);
    EXPECT_EQ(fromFrequency[0], "\"Data from: " + res + "\"");
    EXPECT_EQ(dm.RowCount, 11);
    EXPECT_EQ(dm.FileName, res);
    EXPECT_EQ(dm.GroupFileName, res);
    // The frequency category shows the frequency file itself.
    EXPECT_EQ(Go(13, frq, GroupGoOutcome::FrequencyText), FileLines(frq));
    EXPECT_EQ(dm.FileName, res);
    EXPECT_TRUE(services.messages.empty());

    // In capitals, and without its result file: the reader names the result file missing.
    std::filesystem::rename(frq, tmp.File("UP.FRQ"));
    Go(5, tmp.File("UP.FRQ"), GroupGoOutcome::Failed);
    EXPECT_EQ(services.messages, std::vector<std::string>{"The file \"" + tmp.File("UP.RES") +
                                                          "\" does not exist. A result file is written by a run, "
                                                          "beside its input file: run the input file again with "
                                                          "Save/run."});
}

}  // namespace
