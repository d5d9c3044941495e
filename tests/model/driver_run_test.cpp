// The run driver on the main road: a run in one go writes the result,
// frequency and marker files and Warning.lst; the progress lines with their
// pauses; the same year-0 blocks in every run; the data-set fields a run changes.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/run_driver.h"
#include "tests/model/driver_fixture.h"
#include "tests/support/series_state_probe.h"

namespace {

TEST_F(DriverTest, RunInOneGoWritesAllFiles) {
    RunInOneGo();
    const std::vector<std::string> res = Lines("case.res");
    ASSERT_GE(res.size(), 14u);
    EXPECT_EQ(res[0], " KORVANE: A predictive computation method for soil and groundwater,");
    EXPECT_EQ(res[13], " Calculations were done for all years in one go.");
    EXPECT_EQ(Blocks("case.res"),
              (std::vector<std::string>{"0/1", "0/2", "1/1", "1/2", "2/1", "2/2", "3/1", "3/2"}));
    EXPECT_TRUE(FileExists(folder.File("case.frq")));
    EXPECT_EQ(folder.Read("case.trf"), "2\r\n");
    EXPECT_TRUE(FileExists(folder.File("Warning.lst")));
    EXPECT_FALSE(WarnFile.IsOpen());
    EXPECT_FALSE(ResFile.IsOpen());
    EXPECT_FALSE(FrqFile.IsOpen());
    // The files are named after the input; the current file stays the input file.
    EXPECT_EQ(RunState.FilesBase, folder.File("case.INP"));
    EXPECT_EQ(DataMod.FileName, folder.File("case.INP"));
    EXPECT_EQ(ModelCounters.AnnualPhase(), 2);
    EXPECT_FALSE(ModelCounters.AquiferBottomReached());
    // every CR LF, no bare line end
    const std::string bytes = folder.Read("case.res");
    std::size_t lf = 0, crlf = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            ++lf;
            if (i > 0 && bytes[i - 1] == '\r') ++crlf;
        }
    }
    EXPECT_EQ(lf, crlf);
}

// Records the season step at which each progress line arrives.
class StepRecorder : public RecordingServices {
public:
    void AddProgressLine(const std::string& line) override {
        RecordingServices::AddProgressLine(line);
        steps.push_back(RunState.StepNo);
    }
    std::vector<int> steps;
};

TEST_F(DriverTest, ProgressLinesEachFollowedByAPause) {
    struct Case {
        int Ns, Ny;
        std::vector<int> steps;
    };
    const Case cases[] = {
        {1, 1, {1, 1}},   // 1 div 3 = 0 and 2 div 3 = 0: both in the first step
        {2, 10, {7, 14}},
        {2, 3, {3, 5}},
        {4, 1, {2, 3}},
    };
    for (const Case& c : cases) {
        SetUp();
        StepRecorder rec;
        DataMod.Ny = static_cast<std::uint8_t>(c.Ny);
        if (c.Ns != 2) {
            DataMod.Ns = static_cast<std::uint8_t>(c.Ns);
            for (int s = 1; s <= c.Ns; ++s) {
                DataMod.Ts[s] = 12.0 / c.Ns;
                for (SeasonArray* a : {&DataMod.A, &DataMod.B, &DataMod.Lc, &DataMod.Io, &DataMod.IaA, &DataMod.EpA,
                                       &DataMod.IaB, &DataMod.EpB, &DataMod.Pp, &DataMod.EpU, &DataMod.FsA,
                                       &DataMod.FsB, &DataMod.FsU, &DataMod.Gi, &DataMod.Go, &DataMod.SoU,
                                       &DataMod.SoA, &DataMod.SoB}) {
                    (*a)[s] = (*a)[1];
                }
            }
        }
        RunInOneGo();
        EXPECT_EQ(rec.events, (std::vector<std::string>{"progress:  Still busy .....", "pause",
                                                        "progress:  Almost done ....", "pause"}))
            << c.Ns << " seasons, " << c.Ny << " years";
        EXPECT_EQ(rec.pauses, (std::vector<int>{kProgressPauseMs, kProgressPauseMs}));
        EXPECT_EQ(rec.steps, c.steps) << c.Ns << " seasons, " << c.Ny << " years";
    }
}

TEST_F(DriverTest, SecondRunWritesTheSameResultsWithoutRepeatingWarnings) {
    DataMod.Kr = 4;  // the fractions change over the seasons: the key stays 4, no warning
    DataMod.Gu[2] = 5.0;  // far more reuse than the drains give: capped with a warning
    FillTwoSeasonDataSet(DataMod);
    DataMod.Gu[2] = 0.4;
    RunInOneGo();
    const std::string res1 = folder.Read("case.res");
    const std::string frq1 = folder.Read("case.frq");
    const std::string warn1 = folder.Read("Warning.lst");
    EXPECT_NE(warn1.find(" THE FOLLOWING RUNTIME WARNINGS ARE GIVEN:\r\n"), std::string::npos);
    EXPECT_NE(warn1.find("season : 2 is less than the amount of drainage reused"), std::string::npos);
    DeleteFile(folder.File("Warning.lst"));

    FillTwoSeasonDataSet(DataMod);  // the page saves the same data again
    DataMod.Gu[2] = 0.4;
    RunInOneGo();
    EXPECT_EQ(folder.Read("case.res"), res1);
    EXPECT_EQ(folder.Read("case.frq"), frq1);
    EXPECT_EQ(folder.Read("Warning.lst"), "");  // no header and no warning given before
}

TEST_F(DriverTest, YearZeroBlocksShowTheLoadedInputs) {
    DataMod.Gw[1] = 0.2;
    DataMod.Fw[1] = 0.5;
    RunInOneGo();
    const auto res = Lines("case.res");
    // The first block starts after the 14 header lines; its line 11 holds Gw, Dw and Zs.
    ASSERT_GT(res.size(), 14u + 12u);
    EXPECT_EQ(res[14 + 1].substr(0, 8), "  YEAR: ");
    EXPECT_EQ(res[14 + 3], "  Season:  1   Duration:  0.0  months.");
    EXPECT_EQ(res[14 + 11], "  Gw  =  2.00E-001    Dw  =  1.50E+000    Zs  =      -    ");
}

TEST_F(DriverTest, InitRunStateResetsOnlyTheRunsState) {
    TRunState& r = RunState;
    r.RotationResponseFlag = true;
    r.StillBusyShown = true;
    r.AlmostDoneShown = true;
    r.KrChangeReported = true;
    r.StepNo = 9;
    r.Zs = 3;
    r.LrT = 1;
    r.Cd = 2;
    r.CwFlag = 1;
    r.JsB = 0.5;
    r.CrA = 7;
    TSeriesStateProbe::SetYearsDone(2);
    InitRunState();
    EXPECT_FALSE(r.RotationResponseFlag);
    EXPECT_FALSE(r.StillBusyShown);
    EXPECT_FALSE(r.AlmostDoneShown);
    EXPECT_TRUE(r.KrChangeReported);
    EXPECT_EQ(r.StepNo, 0);
    EXPECT_EQ(r.Zs, 0);
    EXPECT_EQ(r.LrT, 0);
    EXPECT_EQ(r.Cd, 0);
    EXPECT_EQ(r.CwFlag, 0);
    EXPECT_EQ(r.JsB, 0);
    EXPECT_EQ(r.CrA, 7);  // the slots carry over
    EXPECT_EQ(ModelCounters.YearsDone(), 2);
    EXPECT_EQ(r.NumYears, 3);
    EXPECT_EQ(r.InitialDw, 1.5);
    EXPECT_EQ(r.IaAIn[1], 0.8);
    EXPECT_EQ(r.B0[2], 0.4);
}

}  // namespace
