// Opening the run's output files and the result file's header, and the
// failures on the way.
#include <string>
#include <vector>

#include "platform/core/errors.h"
#include "platform/core/file_system.h"
#include "tests/model/result_file_fixture.h"
#include "tests/support/series_state_probe.h"

namespace {

// Adds to the result-file fixture an input file in the temporary folder, from which
// OpenOutputFiles forms the names of the files it opens, and discards the warning list after each
// case.
class OutputFilesTest : public ResultFileTest {
protected:
    void SetUp() override {
        ResultFileTest::SetUp();
        RunState.Call.InputFile = tmp.File("field.inp");
    }
    void TearDown() override {
        ResultFileTest::TearDown();
        // OpenOutputFiles opens the warning list as well, as the first case checks, so discarding
        // it keeps the next case from starting with one already open.
        WarnFile.Discard();
    }
};

TEST_F(OutputFilesTest, HeaderOfARunInOneGo) {
    OpenOutputFiles();
    EXPECT_EQ(RunState.FilesBase, tmp.File("field.inp"));  // the name the call's files are formed from
    ResFile.Close();
    FrqFile.Close();
    const std::vector<std::string> l = ReadTextLines(tmp.File("field.res"));
    // Fourteen lines: three of title, six credit lines checked only for a leading space, an empty
    // line, the two file names, and one line each for the farmers' responses and the year mode.
    ASSERT_EQ(l.size(), 14u);
    EXPECT_EQ(l[0], " KORVANE: A predictive computation method for soil and groundwater,");
    EXPECT_EQ(l[1], " salinity and the watertable depth in agricultural lands using");
    EXPECT_EQ(l[2], " varying hydrologic conditions and watermanagement options.");
    for (int i = 3; i <= 8; ++i) {
        const std::string& credit = l[static_cast<std::size_t>(i)];
        EXPECT_FALSE(credit.empty());
        EXPECT_EQ(credit[0], ' ');
    }
    for (const std::string& line : l) {
        // the output reader finds blocks by these beginnings
        EXPECT_NE(line.rfind(" #", 0), 0u) << line;
        EXPECT_NE(line.rfind("  YEAR: ", 0), 0u) << line;
        EXPECT_NE(line.rfind("  Season", 0), 0u) << line;
    }
    EXPECT_EQ(l[9], "");
    // The header shows the names with upper-case extensions, while the files are read back under
    // the lower-case names passed in.
    EXPECT_EQ(l[10], " Name of this output (result) file: " + tmp.File("field.RES"));
    EXPECT_EQ(l[11], " Name of input (data) file used   : " + tmp.File("field.INP"));
    EXPECT_EQ(l[12], " Farmers responses are off.");
    EXPECT_EQ(l[13], " Calculations were done for all years in one go.");
    // Opening creates the frequency file but writes nothing into it.
    EXPECT_TRUE(ReadTextLines(tmp.File("field.frq")).empty());
    EXPECT_TRUE(WarnFile.IsOpen());  // the run's list, written into the folder at the run's end
}

// The line written third from last follows Kf and Krf and the last follows Ky; the row fields
// count lines from one while the index counts from zero.
TEST_F(OutputFilesTest, HeaderLinesOfTheKeys) {
    struct Row {
        int Kf, Krf, Ky;
        const char* line13;
        const char* line14;
    };
    const Row rows[] = {
        {1, 1, 0, " All farmers responses are on.", " Calculations were done for all years in one go."},
        {1, 0, 0, " Farmers responses are on, but not for rotation type.",
         " Calculations were done for all years in one go."},
        {0, 1, 1, " Farmers responses are off.", " Calculations were done year by year."},
    };
    for (const Row& row : rows) {
        DataMod.Kf = static_cast<std::uint8_t>(row.Kf);
        DataMod.Krf = static_cast<std::uint8_t>(row.Krf);
        DataMod.Ky = static_cast<std::uint8_t>(row.Ky);
        RunState.Call.SeriesFileName = tmp.File("field.inp");
        RunState.Call.InputFile = tmp.File("field.inp");
        OpenOutputFiles();
        ResFile.Close();
        FrqFile.Close();
        const std::vector<std::string> l = ReadTextLines(tmp.File("field.res"));
        // Each pass reopens field.res and still finds fourteen lines, so the header is written
        // afresh rather than appended, also for the row with Ky = 1.
        ASSERT_EQ(l.size(), 14u);
        EXPECT_EQ(l[12], row.line13);
        EXPECT_EQ(l[13], row.line14);
    }
}

TEST_F(OutputFilesTest, SeriesFilesAreNamedAfterTheFirstInputAndAppended) {
    DataMod.Ky = 1;
    RunState.Call.SeriesFileName = tmp.File("year1.inp");
    RunState.Call.InputFile = tmp.File("year1.inp");
    OpenOutputFiles();  // the first yearly run: header
    ResFile.Close();
    FrqFile.Close();
    // The first year of the series writes the full header into the file named after its own input.
    ASSERT_EQ(ReadTextLines(tmp.File("year1.res")).size(), 14u);

    // a later yearly run, saved under another name, appends to the series' files without a header
    TSeriesStateProbe::SetYearsDone(1);
    RunState.Call.InputFile = tmp.File("year2.inp");
    OpenOutputFiles();
    // FilesBase keeps the series' first input even though this call's input is year2.inp.
    EXPECT_EQ(RunState.FilesBase, tmp.File("year1.inp"));
    ResFile.WriteLine("appended");
    ResFile.Close();
    FrqFile.Close();
    const std::vector<std::string> l = ReadTextLines(tmp.File("year1.res"));
    // Fourteen header lines plus the appended one: no second header went in.
    ASSERT_EQ(l.size(), 15u);
    EXPECT_EQ(l[0], " KORVANE: A predictive computation method for soil and groundwater,");
    EXPECT_EQ(l[14], "appended");
    EXPECT_FALSE(FileExists(tmp.File("year2.res")));
}

// With two years done and the series' result file missing, opening fails and nothing is created in
// its place.
TEST_F(OutputFilesTest, SeriesFileGoneIsFileNotFoundAndNoHeaderlessFile) {
    DataMod.Ky = 1;
    TSeriesStateProbe::SetYearsDone(2);
    RunState.Call.SeriesFileName = tmp.File("gone.inp");
    try {
        OpenOutputFiles();
        FAIL() << "no error";
    } catch (const InOutError& e) {
        EXPECT_STREQ(e.what(), "File not found");
    }
    EXPECT_FALSE(ResFile.IsOpen());
    EXPECT_FALSE(FileExists(tmp.File("gone.res")));

    // the result file is there but the frequency file has gone
    tmp.Write("gone.res", "x\r\n");
    EXPECT_THROW(OpenOutputFiles(), InOutError);
    EXPECT_FALSE(FileExists(tmp.File("gone.frq")));
    // Closed before reading back; the unchanged content shows that the failed open neither emptied
    // nor extended the result file that was still there.
    ResFile.Close();
    EXPECT_EQ(tmp.Read("gone.res"), "x\r\n");
}

TEST_F(OutputFilesTest, FolderThatDoesNotExistIsReported) {
    RunState.Call.InputFile = tmp.File("no-such-folder/field.inp");
    try {
        OpenOutputFiles();
        FAIL() << "no error";
    } catch (const InOutError& e) {
        // Only a non-empty message is required here, not a fixed text.
        EXPECT_FALSE(std::string(e.what()).empty());
    }
    EXPECT_FALSE(ResFile.IsOpen());
}

// No files are opened in this case, so the season's write meets a closed result file.
TEST_F(OutputFilesTest, WritingToAClosedResultFileIsAnError) {
    SeasonArgs a;
    EXPECT_THROW(WriteSeasonResults(a.A, a.B, a.Io, a.Ts, a.GuIrr, a.IaA, a.IaB, a.Lc, a.U, a.Fw, a.GwIrr),
                 InOutError);
}

// Two runs of the same input outside a series give byte-equal result files, so a second open
// starts the file over instead of appending to it.
TEST_F(OutputFilesTest, SecondRunWritesTheSameFiles) {
    for (int run = 0; run < 2; ++run) {
        RunState.Call.InputFile = tmp.File("field.inp");
        RunState.It = 0;
        OpenOutputFiles();
        RunState.StepNo = 0;
        RunState.Season = 1;
        SeasonArgs a;
        Write(a);
        ResFile.Close();
        FrqFile.Close();
        // The static string carries the first run's text into the second pass of the loop.
        static std::string first;
        if (run == 0)
            first = tmp.Read("field.res");
        else
            EXPECT_EQ(tmp.Read("field.res"), first);
    }
}

}  // namespace
