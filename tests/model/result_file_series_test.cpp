// The result and frequency files of a year-by-year series: the year count of
// the blocks and a series whose files vanish between two yearly runs.
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "dataset/datamod.h"
#include "model/model.h"
#include "run/model_run.h"
#include "platform/core/errors.h"
#include "platform/core/extended.h"
#include "platform/core/file_system.h"
#include "tests/model/result_file_fixture.h"
#include "tests/support/series_state_probe.h"
#include "tests/support/test_front_end.h"

namespace {

TEST_F(ResultFileTest, SeriesCountsItsYearAtTheLastSeason) {
    DataMod.Ky = 1;
    DataMod.Ns = 2;
    TSeriesStateProbe::SetYearsDone(2);  // the third yearly run
    OpenFiles();
    std::vector<int> doneAfter;
    for (int step = 1; step <= 2; ++step) {
        RunState.StepNo = step;
        RunState.Season = step;
        SeasonArgs a;
        Write(a);
        doneAfter.push_back(ModelCounters.YearsDone());
    }
    const std::vector<std::string> l = Close();
    EXPECT_EQ(doneAfter, (std::vector<int>{2, 3}));
    // both blocks carry year 3, the year the count had before the last season
    int blocks = 0;
    for (const std::string& line : l)
        if (line.rfind("  YEAR: ", 0) == 0) {
            EXPECT_EQ(line.substr(8, 4), "   3");
            ++blocks;
        }
    EXPECT_EQ(blocks, 2);
    EXPECT_EQ(RunState.SavedYearState.YearsDone, 3);  // the year-end carry-over ran
}

TEST_F(ResultFileTest, YearZeroBlocksOfASeriesLeaveTheCountAtZero) {
    DataMod.Ky = 1;
    DataMod.Ns = 1;
    RunState.StepNo = 0;
    Block();
    EXPECT_EQ(ModelCounters.YearsDone(), 0);
}

// Plays the main window over two yearly runs of the series example and
// removes one of the series' files in between: the next year is refused as
// for a changed file, so that the series ends, with a message that says so.
class VanishedSeriesFile : public ::testing::TestWithParam<const char*> {};

TEST_P(VanishedSeriesFile, NextYearEndsTheSeriesNamingTheFileGone) {
    TempFolder tmp;
    RecordingServices services;
    DecimalSeparatorRestorer keep;
    SetDecimalSeparator('.');
    const std::string input = tmp.File("year_by_year.inp");
    {
        std::ifstream in(std::string(KORVANE_SOURCE_DIR) + "/examples/year_by_year.inp", std::ios::binary);
        tmp.Write("year_by_year.inp", std::string(std::istreambuf_iterator<char>(in), {}));
    }
    auto load = [&] {
        DataMod.FileName = input;
        ASSERT_TRUE(DataMod.ReadInputFile());
        DataMod.FileName = input;
    };
    ModelRun.Reset();
    load();
    TTestFrontEnd frontEnd;
    ASSERT_EQ(SaveRunOrThrow(frontEnd, input), TSaveRunEnd::YearDone);
    ASSERT_EQ(ModelCounters.YearsDone(), 1);

    const std::string gone = tmp.File(std::string("year_by_year") + GetParam());
    ASSERT_TRUE(DeleteFile(gone));
    load();
    // The year not counted, as the run leaves it before the series ends.
    frontEnd.atFailure = [](const std::exception&) { EXPECT_EQ(ModelCounters.YearsDone(), 1); };
    try {
        SaveRunOrThrow(frontEnd, input);
        ADD_FAILURE() << "the second yearly run did not fail";
    } catch (const SeriesFileChangedError& e) {
        const std::string which = std::string(GetParam()) == ".res" ? "result" : "frequency";
        EXPECT_EQ(std::string(e.what()), "The " + which + " file " + gone +
                                             " that this series wrote is gone: another program has deleted or "
                                             "renamed it since year 1. Year 2 was not computed and the series ends.");
    }
    EXPECT_TRUE(frontEnd.seriesFileChanged);
    EXPECT_EQ(frontEnd.seriesEnded, 1);
    // no file without its header and year-0 blocks, and both files closed for the next run
    EXPECT_FALSE(FileExists(gone));
    EXPECT_FALSE(ResFile.IsOpen());
    EXPECT_FALSE(FrqFile.IsOpen());
    ModelRun.Reset();
    RunState = TRunState{};
}

INSTANTIATE_TEST_SUITE_P(Files, VanishedSeriesFile, ::testing::Values(".res", ".frq"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param + 1);
                         });

}  // namespace
