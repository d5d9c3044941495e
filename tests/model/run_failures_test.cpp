// A run that fails leaves what it found: the files of an earlier run of the
// same name byte for byte (no cut result that reads as a good one, no marker,
// no temporary file), and in a series the files as they were before the year
// (cut back to their length) with the year not counted, so that the next
// yearly run computes it again and the series ends as if nothing had failed.
// A file-size limit stands in for a full disk.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "run/headless_run.h"
#include "model/water_balance.h"
#include "tests/model/driver_fixture.h"
#include "tests/support/series_state_probe.h"
#include "tests/support/file_size_limit.h"

namespace {

// The run's files as they stand, "" for a file that is not there.
struct RunFiles {
    std::string res, frq, trf;
    bool operator==(const RunFiles&) const = default;
};

class RunFailuresTest : public DriverTest {
protected:
    RunFiles Files(const std::string& base = "case") {
        auto read = [&](const std::string& name) { return FileExists(folder.File(name)) ? folder.Read(name) : ""; };
        return {read(base + ".res"), read(base + ".frq"), read(base + ".trf")};
    }
    // The error that ended the run, "" when it did not fail.
    std::string Failure(const std::function<void()>& run) {
        try {
            run();
        } catch (const KorvaneError& e) {
            return e.what();
        }
        return "";
    }
    void ExpectAllClosed() {
        EXPECT_FALSE(ResFile.IsOpen());
        EXPECT_FALSE(FrqFile.IsOpen());
        EXPECT_FALSE(TrfFile.IsOpen());
    }

    // The page of a series: the four-season example over three years, year
    // by year. A year's blocks (some 6 kB) overflow the stream's buffer, so a
    // refused write can surface before the year's end as well as at the close.
    void LoadSeriesPage() {
        std::filesystem::copy_file(std::string(KORVANE_SOURCE_DIR) + "/examples/four_seasons_99_years.inp",
                                   folder.File("page.inp"));
        page.FileName = folder.File("page.inp");
        ASSERT_TRUE(page.ReadInputFile());
        page.Ny = 3;
        page.Ky = 1;
    }
    // Save/run of one year of the series "case" as the window makes it: the
    // page into the data set, whose series fields stay; year 1 starts the
    // series, and a year computed is counted.
    void RunYear(int year) {
        DataMod = page;  // the page's inputs; the series' state is the run's
        ExpectPassesCheck();
        DataMod.FileName = folder.File("case.INP");
        TTestFrontEnd frontEnd;
        frontEnd.atCheckBegins = [year] { EXPECT_EQ(ModelRun.AnnualStep(), year); };
        SaveRunOrThrow(frontEnd, DataMod.FileName);
    }
    TDataMod page;
};

TEST_F(RunFailuresTest, AFailedRunInOneGoLeavesTheEarlierRunsFiles) {
    RunInOneGo();
    const RunFiles earlier = Files();
    const std::string earlierList = folder.Read("Warning.lst");
    ASSERT_EQ(earlier.trf, "2\r\n");
    ASSERT_GT(earlier.res.size(), 5000u);

    struct Case {
        const char* name;
        std::size_t limit;   // the file-size limit of the run
        const char* error;
    };
    const Case cases[] = {
        // the result file is refused while the blocks are being written
        {"mid-way", 1000, "Disk full"},
        // the whole result fits except its last byte, which the close writes
        {"at the close", earlier.res.size() - 1, "Disk full"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        {
            FileSizeLimit limit(c.limit);
            error = Failure([&] { RunInOneGo(); });
        }
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(Files(), earlier);
        EXPECT_EQ(DataMod.FileName, folder.File("case.INP"));  // no output file to name
        ExpectAllClosed();
        EXPECT_FALSE(WarnFile.IsOpen());
        // The folder's list is still the earlier run's: an undone run leaves no list of its own.
        EXPECT_EQ(folder.Read("Warning.lst"), earlierList);
        EXPECT_EQ(FolderNames(folder.Path()), (std::vector<std::string>{"Error.lst", "Warning.lst", "case.frq", "case.res", "case.trf"}));
    }

    // A frequency file that cannot be created (a folder of that name): the
    // result file it would go with is not left behind either, old or empty.
    std::filesystem::remove(folder.File("case.frq"));
    std::filesystem::create_directory(folder.File("case.frq"));
    EXPECT_EQ(Failure([&] { RunInOneGo(); }), "Access denied");
    EXPECT_EQ(folder.Read("case.res"), earlier.res);
    EXPECT_EQ(folder.Read("case.trf"), earlier.trf);
    ExpectAllClosed();

    // A water table that finds no balance fails the run as any write does.
    std::filesystem::remove(folder.File("case.frq"));
    DataMod.Kd = 0;
    DataMod.Gi[2] = 1e6;
    EXPECT_NE(Failure([&] { RunInOneGo(); }).find("found no balance"), std::string::npos);
    EXPECT_EQ(Files(), (RunFiles{earlier.res, "", earlier.trf}));
}

TEST_F(RunFailuresTest, AFailedRunUnderANewNameLeavesNoFileAndNoMarker) {
    std::string error;
    {
        FileSizeLimit limit(1000);
        error = Failure([&] { RunInOneGo("new.INP"); });
    }
    EXPECT_EQ(error, "Disk full");
    // Only the check's report: no result, frequency, marker or warning list.
    EXPECT_EQ(FolderNames(folder.Path()), std::vector<std::string>{"Error.lst"});
    EXPECT_EQ(ModelCounters.AnnualPhase(), 1);  // as the run's start left it: no completed run marks it 2
}

// A series whose year 2 fails part-way or at the close, and whose year 1
// fails over the files of an earlier series of the same name: after each
// failure the files are exactly as before that yearly run and the year is not
// counted; computed again, the years give the files of an unfailed series.
TEST_F(RunFailuresTest, AFailedYearOfASeriesIsComputedAgainAsIfNothingHadFailed) {
    LoadSeriesPage();
    // The unfailed series, year by year.
    std::vector<RunFiles> unfailed;  // after years 1, 2 and 3
    for (int year = 1; year <= 3; ++year) {
        RunYear(year);
        unfailed.push_back(Files());
    }
    ASSERT_EQ(Blocks("case.res").size(), 16u);
    ASSERT_GT(unfailed[1].res.size() - unfailed[0].res.size(), 4096u);
    ASSERT_EQ(unfailed[2].trf, "");  // a series writes no marker

    // A new series over those files; its first year writes whole, so a
    // failure leaves the earlier series' files and the series not begun.
    Restart();
    std::string error;
    {
        FileSizeLimit limit(1000);
        error = Failure([&] { RunYear(1); });
    }
    EXPECT_EQ(error, "Disk full");
    EXPECT_EQ(Files(), unfailed[2]);
    EXPECT_EQ(ModelCounters.YearsDone(), 0);
    EXPECT_EQ(ModelCounters.AnnualPhase(), 1);  // the next yearly run is still the series' first
    ExpectAllClosed();
    RunYear(1);
    EXPECT_EQ(Files(), unfailed[0]);
    const TSavedYearState afterYear1 = RunState.SavedYearState;

    struct Case {
        const char* name;
        std::size_t limit;
    };
    const Case cases[] = {
        // the result file is refused while year 2's blocks are being appended
        {"mid-year", unfailed[0].res.size() + 1},
        // all of year 2 fits except the last byte, written by the close after
        // the year's state would have been saved
        {"at the close", unfailed[1].res.size() - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            FileSizeLimit limit(c.limit);
            error = Failure([&] { RunYear(2); });
        }
        EXPECT_EQ(error, "Disk full");
        EXPECT_EQ(Files(), unfailed[0]);  // cut back to the length at the start of the year
        EXPECT_EQ(ModelCounters.YearsDone(), 1);
        EXPECT_EQ(RunState.SavedYearState.YearsDone, afterYear1.YearsDone);
        EXPECT_EQ(RunState.SavedYearState.Dw, afterYear1.Dw);
        EXPECT_EQ(RunState.SavedYearState.CrA, afterYear1.CrA);
        EXPECT_EQ(ModelCounters.AnnualPhase(), 0);
        ExpectAllClosed();
        EXPECT_TRUE(WarnFile.IsOpen());  // the series' list stays with it
        EXPECT_EQ(FolderNames(folder.Path()),
                  (std::vector<std::string>{"Error.lst", "Warning.lst", "case.frq", "case.res", "page.inp"}));
    }

    RunYear(2);
    EXPECT_EQ(Files(), unfailed[1]);
    RunYear(3);
    EXPECT_EQ(Files(), unfailed[2]);
}

// No accepted input keeps a run busy for long: the 99-year example with one
// season's rainfall set to 1.5e6 m passes the checks, and its run ends when
// its 1 mm steps reach the run's bound (a step count, not a time), naming
// where it stopped, and leaves no output file.
TEST_F(RunFailuresTest, TheStepsOfAWholeRunAreBounded) {
    std::filesystem::copy_file(std::string(KORVANE_SOURCE_DIR) + "/examples/four_seasons_99_years.inp",
                               folder.File("rain.inp"));
    DataMod.FileName = folder.File("rain.inp");
    ASSERT_TRUE(DataMod.ReadInputFile());
    DataMod.Pp[1] = 1.5e6;
    ASSERT_TRUE(DataMod.WriteInputFile(folder.File("rain.inp")));
    std::string message;
    EXPECT_EQ(RunInputFileHeadless(folder.File("rain.inp"), false, message), HeadlessOutcome::Failed);
    EXPECT_EQ(message,
              "The water table found no balance within 20000000 steps of 1 mm in this run, which stopped in year 4, "
              "season 1. Please revise the input data.");
    EXPECT_EQ(RunState.WaterTableSteps, kMaxRunWaterTableSteps);
    EXPECT_FALSE(FileExists(folder.File("rain.res")));
    EXPECT_FALSE(FileExists(folder.File("rain.frq")));
    EXPECT_FALSE(FileExists(folder.File("rain.trf")));
}

}  // namespace
