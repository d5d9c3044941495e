// A year-by-year series driven without windows: the test plays the main
// window's part (series state, YearsDone kept, Yes to every year) over three
// yearly runs and checks the one result file, the frequency file and the
// series' warning list, kept from run to run and written whole after each.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "run/headless_run.h"
#include "run/model_run.h"
#include "tests/model/driver_fixture.h"
#include "tests/support/series_state_probe.h"

namespace {

class SeriesTest : public DriverTest {
protected:
    // Save/run of the first year of a new series, after an Open of its input.
    void StartSeries() {
        ModelRun.EndSeriesOnOpen();
        DataMod.Ky = 1;
        YearlyRun();
    }
    // Save/run of one year; the yearly input may carry another name in the
    // series' folder. The year computed is counted.
    void YearlyRun(const std::string& name = "case.INP") {
        ExpectPassesCheck();
        DataMod.FileName = folder.File(name);
        SaveRunOrThrow(frontEnd, DataMod.FileName);
    }
    void EndSeries() {
        std::string text;
        ModelRun.EndSeries(text);
    }
    // A data set whose yearly runs carry exactly what a run in one go keeps in memory:
    // no drains, no rotation (key 0 keeps its slots over the year end), a water table
    // that stays below 0.35 m (no irrigation cut that the page would undo).
    void CarryableDataSet() {
        FillTwoSeasonDataSet(DataMod);
        TDataMod& d = DataMod;
        d.Kd = 0;
        d.Dd = d.Dr;
        for (int s = 1; s <= 2; ++s) {
            d.A[s] = 0.4;
            d.B[s] = 0.3;
            d.Go[s] = 0.12;
        }
    }
    // Yes to every year while years remain; the last year ends the series.
    TTestFrontEnd frontEnd;
};

TEST_F(SeriesTest, ThreeYearsMakeOneResultFile) {
    CarryableDataSet();
    StartSeries();
    EXPECT_TRUE(WarnFile.IsOpen());
    EXPECT_EQ(ModelCounters.YearsDone(), 1);
    EXPECT_EQ(ModelCounters.AnnualPhase(), 0);
    EXPECT_FALSE(FileExists(folder.File("case.trf")));
    EXPECT_EQ(RunState.FilesBase, folder.File("case.INP"));
    EXPECT_EQ(DataMod.FileName, folder.File("case.INP"));
    for (int year = 2; year <= 3; ++year) {
        CarryableDataSet();  // the unchanged page saved again
        DataMod.Ky = 1;
        frontEnd.atRunCompleted = [year] {
            EXPECT_TRUE(WarnFile.IsOpen());
            EXPECT_EQ(ModelCounters.YearsDone(), year);
        };
        YearlyRun();
    }
    // The last year has ended the series.
    EXPECT_EQ(frontEnd.seriesEnded, 1);
    EXPECT_FALSE(ModelRun.AnnualMode());
    EXPECT_TRUE(ModelRun.AnnualEnded());
    EXPECT_FALSE(FileExists(folder.File("case.trf")));
    const auto res = Lines("case.res");
    int headers = 0;
    for (const auto& line : res) headers += line.rfind(" KORVANE:", 0) == 0 ? 1 : 0;
    EXPECT_EQ(headers, 1);
    EXPECT_EQ(res[13], " Calculations were done year by year.");
    EXPECT_EQ(Blocks("case.res"),
              (std::vector<std::string>{"0/1", "0/2", "1/1", "1/2", "2/1", "2/2", "3/1", "3/2"}));
    const std::string seriesRes = folder.Read("case.res");
    const std::string seriesFrq = folder.Read("case.frq");

    // The same data in one go: the same blocks and the same frequency file; only the
    // header's last line says how the years were computed.
    WarnFile.Discard();
    RunState = TRunState{};
    CarryableDataSet();
    RunInOneGo("once.INP");
    std::string onceRes = folder.Read("once.res");
    std::string onceFrq = folder.Read("once.frq");
    auto replaceAll = [](std::string text, const std::string& from, const std::string& to) {
        for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
            text.replace(at, from.size(), to);
        }
        return text;
    };
    onceRes = replaceAll(onceRes, "once.", "case.");
    onceRes = replaceAll(onceRes, " Calculations were done for all years in one go.",
                         " Calculations were done year by year.");
    onceFrq = replaceAll(onceFrq, "once.", "case.");
    EXPECT_EQ(DataMod.Kr, 0);
    // line by line, so that a failure names the first line that differs
    const std::vector<std::string> a = SplitLines(seriesRes), b = SplitLines(onceRes);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) ASSERT_EQ(a[i], b[i]) << "result line " << i + 1;
    const std::vector<std::string> c = SplitLines(seriesFrq), e = SplitLines(onceFrq);
    ASSERT_EQ(c.size(), e.size());
    for (std::size_t i = 0; i < c.size(); ++i) ASSERT_EQ(c[i], e[i]) << "frequency line " << i + 1;
}

TEST_F(SeriesTest, WarningListCollectsTheBlocksOfEveryYearInOrder) {
    CarryableDataSet();
    StartSeries();
    // Year 2: the user adds reuse of drain water in season 1; year 3 in season 2.
    // Without drains there is no drainage, so each is cut with a warning for its season.
    CarryableDataSet();
    DataMod.Ky = 1;
    DataMod.Kd = 1;    // the page shows drains now; the series keeps the first year's setting
    DataMod.Dd = 1.8;
    DataMod.Gu[1] = 0.1;
    YearlyRun("year2.INP");
    EXPECT_EQ(DataMod.Kd, 0);
    EXPECT_EQ(DataMod.Dd, DataMod.Dr);
    EXPECT_TRUE(WarnFile.IsOpen());
    CarryableDataSet();
    DataMod.Ky = 1;
    DataMod.Kd = 1;
    DataMod.Dd = 1.8;
    DataMod.Gu[2] = 0.1;
    YearlyRun("year3.INP");
    EndSeries();
    const std::string warnings = folder.Read("Warning.lst");
    const auto header = warnings.find(" THE FOLLOWING RUNTIME WARNINGS ARE GIVEN:");
    const auto year2 = warnings.find(" The total drainage in year :  2, season : 1 is less");
    const auto year3 = warnings.find(" The total drainage in year :  3, season : 2 is less");
    EXPECT_EQ(header, 0u);
    ASSERT_NE(year2, std::string::npos);
    ASSERT_NE(year3, std::string::npos);
    EXPECT_LT(year2, year3);
    // the series' files keep the first year's name
    EXPECT_FALSE(FileExists(folder.File("year2.res")));
    EXPECT_EQ(Blocks("case.res").size(), 8u);
}

TEST_F(SeriesTest, WithoutDrainsTheDrainDepthBecomesTheRootZoneDepth) {
    FillTwoSeasonDataSet(DataMod);
    DataMod.Kd = 0;
    StartSeries();
    EXPECT_EQ(DataMod.Dd, DataMod.Dr);
    EXPECT_EQ(RunState.Cxa, RunState.Cxf);
    EXPECT_EQ(RunState.Cxb, RunState.Cxf);
}

TEST_F(SeriesTest, MissingResultFileOfARunningSeriesEndsTheSeries) {
    CarryableDataSet();
    StartSeries();
    DeleteFile(folder.File("case.res"));
    CarryableDataSet();
    DataMod.Ky = 1;
    // The run's state before the series ends.
    frontEnd.atFailure = [](const std::exception&) {
        EXPECT_FALSE(ResFile.IsOpen());
        EXPECT_FALSE(FrqFile.IsOpen());
        EXPECT_TRUE(WarnFile.IsOpen());  // a series keeps its list, as after a completed yearly run
    };
    try {
        YearlyRun();
        FAIL() << "no error";
    } catch (const SeriesFileChangedError& e) {
        const std::string said = "The result file " + folder.File("case.res") + " that this series wrote is gone";
        EXPECT_EQ(std::string(e.what()).rfind(said, 0), 0u) << e.what();
    }
    EXPECT_FALSE(FileExists(folder.File("case.res")));  // never a new file without its header
    EXPECT_FALSE(ResFile.IsOpen());
    EXPECT_FALSE(FrqFile.IsOpen());
}

TEST_F(SeriesTest, NewSeriesAfterAnAbandonedOneStartsAFreshList) {
    CarryableDataSet();
    StartSeries();
    ASSERT_TRUE(WarnFile.IsOpen());
    // The user opens another input and starts anew while the old list is still open.
    CarryableDataSet();
    StartSeries();
    EXPECT_TRUE(WarnFile.IsOpen());
    EndSeries();
    EXPECT_EQ(folder.Read("Warning.lst"), "");  // the header was given before
    EXPECT_EQ(Blocks("case.res"), (std::vector<std::string>{"0/1", "0/2", "1/1", "1/2"}));
}

// The state a failed end of a series once left: its year count gone, the
// series still marked under way. The next yearly run would have created the
// files anew and written year 4 into them.
TEST_F(SeriesTest, AYearlyRunOfASeriesNoLongerUnderWayIsRefusedBeforeAnyFileIsTouched) {
    // The series stays marked under way after its last year, as one whose end failed.
    frontEnd.goOn = [](int, bool) { return true; };
    CarryableDataSet();
    StartSeries();
    for (int year = 2; year <= 3; ++year) {
        CarryableDataSet();
        DataMod.Ky = 1;
        YearlyRun();
    }
    // A state no step of the run leads to: the model's guard is what refuses it.
    const StepTruthsUnchecked unchecked;
    TSeriesStateProbe::SetYearsDone(0);
    WarnFile.Discard();
    const std::string res = folder.Read("case.res");
    const std::string frq = folder.Read("case.frq");
    const std::string list = folder.Read("Warning.lst");
    CarryableDataSet();
    DataMod.Ky = 1;
    try {
        YearlyRun();
        FAIL() << "no error";
    } catch (const KorvaneError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "The year-by-year series is not under way. Please start it again from its first year.");
    }
    EXPECT_EQ(folder.Read("case.res"), res);
    EXPECT_EQ(folder.Read("case.frq"), frq);
    EXPECT_EQ(folder.Read("Warning.lst"), list);
    EXPECT_FALSE(ResFile.IsOpen());
    EXPECT_FALSE(WarnFile.IsOpen());
}

// Another program's run between the years, from the same folder, replaces
// the folder's list with its own (or removes it); the series' next year
// writes the series' whole list under the name again.
TEST_F(SeriesTest, TheSeriesWritesItsWholeListAgainAfterAnotherRunsList) {
    CarryableDataSet();
    StartSeries();
    const std::string year1 = WarnFile.Text();
    EXPECT_EQ(folder.Read("Warning.lst"), year1);
    for (const bool removed : {false, true}) {
        SCOPED_TRACE(removed ? "the other run removed its list" : "the other run left its list");
        if (removed) {
            std::filesystem::remove(folder.File("Warning.lst"));
        } else {
            folder.Write("Warning.lst", "\r\n another run's warning\r\n its second line\r\n\r\n");
        }
        CarryableDataSet();
        DataMod.Ky = 1;
        DataMod.Gu[1] = 0.1;  // reuse without drains: a warning of the series' own
        YearlyRun();
        EXPECT_EQ(folder.Read("Warning.lst"), WarnFile.Text());
        EXPECT_EQ(WarnFile.Text().substr(0, year1.size()), year1);
        EXPECT_EQ(WarnFile.Text().find("another run's"), std::string::npos);
    }
}

// The code path of korvane-run: the input file read again before each year.
TEST_F(SeriesTest, HeadlessSeriesFromAnInputFile) {
    CarryableDataSet();
    DataMod.Ky = 1;
    ASSERT_TRUE(DataMod.WriteInputFile(folder.File("series.INP")));
    std::string message;
    EXPECT_EQ(RunInputFileHeadless("series.INP", true, message), HeadlessOutcome::Done) << message;
    EXPECT_FALSE(WarnFile.IsOpen());
    EXPECT_TRUE(FileExists(folder.File("Warning.lst")));
    EXPECT_TRUE(FileExists(folder.File("Error.lst")));
    EXPECT_EQ(Blocks("series.res"),
              (std::vector<std::string>{"0/1", "0/2", "1/1", "1/2", "2/1", "2/2", "3/1", "3/2"}));
    EXPECT_FALSE(FileExists(folder.File("series.trf")));

    EXPECT_EQ(RunInputFileHeadless("series.INP", false, message), HeadlessOutcome::WrongMode);
    EXPECT_EQ(message, "The input file asks for a year-by-year series (Ky = 1): use --series.");
}

TEST_F(SeriesTest, HeadlessRunStopsOnInputErrors) {
    CarryableDataSet();
    DataMod.Ptr = 0;  // no pore space: the full check refuses it
    ASSERT_TRUE(DataMod.WriteInputFile(folder.File("bad.INP")));
    std::string message;
    EXPECT_EQ(RunInputFileHeadless("bad.INP", false, message), HeadlessOutcome::InputErrors);
    EXPECT_FALSE(FileExists(folder.File("bad.res")));
    EXPECT_TRUE(FileExists(folder.File("Error.lst")));
    // The input's errors are said before a mode it was not run in.
    EXPECT_EQ(RunInputFileHeadless("bad.INP", true, message), HeadlessOutcome::InputErrors);
}

}  // namespace
