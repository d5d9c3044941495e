// The run driver off the main road: the stop at the aquifer bottom (in one go
// and in a series), the shallow-water-table cut of the irrigation and its
// once-only warning, the pumping reduction, and a run-time error that leaves
// every file closed.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/model/driver_fixture.h"

namespace {

// Unirrigated land only, without drains, losing groundwater at a fixed rate:
// the table falls Go / 0.1 m per season.
void FallingTableDataSet(TDataMod& d, double Go) {
    FillTwoSeasonDataSet(d);
    d.Kd = 0;
    d.Ny = 5;
    d.Dr = 1.0;
    d.Dx = 2.0;
    d.Dq = 5.5;  // aquifer bottom at 8.5 m
    d.Per = d.Pex = d.Peq = 0.1;
    d.Dw0 = 1.5;
    for (int s = 1; s <= 2; ++s) {
        d.A[s] = d.B[s] = 0;
        d.IaA[s] = d.IaB[s] = d.EpA[s] = d.EpB[s] = 0;
        d.SiU[s] = d.SoU[s] = d.SoA[s] = d.SoB[s] = 0;
        d.Pp[s] = d.EpU[s] = 0.1;  // the rain just meets the demand
        d.FsU[s] = 1;
        d.Lc[s] = d.Io[s] = 0;
        d.Gi[s] = 0;
        d.Go[s] = Go;
    }
}

const char* const kAquiferBlock =
    "\r\n The watertable drops below bottom of the aquifer in year:  3\r\n"
    " Calculations are interrupted. Please revise the input data.\r\n\r\n";

TEST_F(DriverTest, AquiferBottomStopsARunInOneGo) {
    FallingTableDataSet(DataMod, 0.12);  // 3.9 m after year 1, 6.3 m after year 2, 8.7 m after year 3
    RunInOneGo();
    EXPECT_TRUE(ModelCounters.AquiferBottomReached());
    EXPECT_EQ(Blocks("case.res"),
              (std::vector<std::string>{"0/1", "0/2", "1/1", "1/2", "2/1", "2/2", "3/1", "3/2"}));
    EXPECT_FALSE(FileExists(folder.File("case.trf")));
    EXPECT_EQ(RunState.FilesBase, folder.File("case.INP"));
    EXPECT_EQ(DataMod.FileName, folder.File("case.INP"));
    const std::string warnings = folder.Read("Warning.lst");
    ASSERT_GE(warnings.size(), std::string(kAquiferBlock).size());
    EXPECT_EQ(warnings.substr(warnings.size() - std::string(kAquiferBlock).size()), kAquiferBlock);
    EXPECT_FALSE(ResFile.IsOpen());
    EXPECT_FALSE(FrqFile.IsOpen());
    EXPECT_FALSE(WarnFile.IsOpen());
    // the result file ends with the block of the year's last season and its empty line
    const auto res = Lines("case.res");
    ASSERT_GE(res.size(), 2u);
    EXPECT_EQ(res.back(), "");
}

TEST_F(DriverTest, AquiferBottomInASeriesCompletesTheYear) {
    FallingTableDataSet(DataMod, 0.4);  // 9.5 m after the first year
    DataMod.Ky = 1;
    ExpectPassesCheck();
    DataMod.FileName = folder.File("case.INP");
    TTestFrontEnd frontEnd;
    // The year completed, its list still the series' own until the series ends.
    frontEnd.atRunCompleted = [] { EXPECT_TRUE(WarnFile.IsOpen()); };
    EXPECT_EQ(SaveRunOrThrow(frontEnd, DataMod.FileName), TSaveRunEnd::SeriesEnded);
    EXPECT_TRUE(ModelCounters.AquiferBottomReached());
    EXPECT_TRUE(ModelRun.StoppedAtBottom());
    EXPECT_TRUE(frontEnd.years.empty());  // a year past the bottom is not one to go on from
    EXPECT_EQ(Blocks("case.res"), (std::vector<std::string>{"0/1", "0/2", "1/1", "1/2"}));
    EXPECT_EQ(folder.Read("Warning.lst").find("bottom of the aquifer"), std::string::npos);
    EXPECT_FALSE(FileExists(folder.File("case.trf")));
}

// A wet season on a shallow water table: the table stays above 0.35 m.
void ShallowTableDataSet(TDataMod& d, double rice, double Ia) {
    FillTwoSeasonDataSet(d);
    d.Kd = 0;
    d.Ny = 2;
    d.Dw0 = 0.3;
    for (int s = 1; s <= 2; ++s) {
        d.A[s] = 0.5;
        d.B[s] = 0.5;
        d.RcA[s] = d.RcB[s] = rice;
        d.IaA[s] = Ia;
        d.IaB[s] = Ia;
        d.EpA[s] = d.EpB[s] = 0.6;
        d.Gi[s] = 0.1;
        d.Go[s] = 0.1;
    }
}

TEST_F(DriverTest, ShallowWaterTableCutsIrrigationForGoodWithOneWarning) {
    ShallowTableDataSet(DataMod, 0, 0.9);
    RunInOneGo();
    const TRunState& r = RunState;
    ASSERT_LT(r.Dw, 0.35);
    // the cut values became the season's inputs, the water not applied left through the bypass
    EXPECT_LT(DataMod.IaA[2], 0.9);
    EXPECT_LT(DataMod.IaB[2], 0.9);
    EXPECT_GT(DataMod.Io[2], 0.05);
    EXPECT_EQ(r.IaAIn[2], r.IaA[2]);
    const std::string warnings = folder.Read("Warning.lst");
    const std::string block = "\r\n    As the water table rises to the soil surface,\r\n    the irrigation is reduced.\r\n\r\n";
    const auto first = warnings.find(block);
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(warnings.find(block, first + 1), std::string::npos);
    EXPECT_TRUE(r.IrrigationReducedReported);
}

// With well water the cut value holds the well water's share; it becomes the
// season's input as computed, so the next year adds the share to it once more.
TEST_F(DriverTest, CutWithWellWaterKeepsTheShareInTheSeasonsInput) {
    ShallowTableDataSet(DataMod, 0, 0.9);
    DataMod.Ny = 1;
    DataMod.Gw[2] = 0.1;
    DataMod.Fw[2] = 1.0;
    RunInOneGo();
    const TRunState& r = RunState;
    ASSERT_LT(r.Dw, 0.35);
    // before the cut: 0.9 + 0.1 * 0.5 / 1.0 = 0.95 per m2 of A land
    EXPECT_LT(r.IaA[2], 0.95);
    EXPECT_GT(r.IaA[2], 0.7 * 0.95 - 1e-12);
    EXPECT_EQ(r.IaAIn[2], r.IaA[2]);
    EXPECT_EQ(DataMod.IaA[2], r.IaA[2]);
    EXPECT_EQ(DataMod.IaB[2], r.IaB[2]);
    EXPECT_EQ(DataMod.Io[2], r.Io[2]);
}

TEST_F(DriverTest, PaddyLeftUncutGivesNoWarningAndKeepsTheFlagClear) {
    ShallowTableDataSet(DataMod, 1, 0.5);
    RunInOneGo();
    const TRunState& r = RunState;
    ASSERT_LT(r.Dw, 0.35);
    ASSERT_GT(r.Dw, -0.1);  // a paddy field is cut only with water more than 0.1 m above the surface
    EXPECT_EQ(DataMod.IaA[1], 0.5);
    EXPECT_EQ(DataMod.IaB[2], 0.5);
    EXPECT_EQ(folder.Read("Warning.lst").find("the irrigation is reduced"), std::string::npos);
    EXPECT_FALSE(r.IrrigationReducedReported);

    // a real cut later still gets its warning
    ShallowTableDataSet(DataMod, 0, 0.9);
    RunInOneGo();
    EXPECT_NE(folder.Read("Warning.lst").find("the irrigation is reduced"), std::string::npos);
}

TEST_F(DriverTest, DeepPumpingIsReducedTenPercentPerSeasonWithOneWarning) {
    FillTwoSeasonDataSet(DataMod);
    TDataMod& d = DataMod;
    d.Kd = 0;
    d.Ny = 4;
    d.Dq = 40;
    d.Dw0 = 4.0;
    for (int s = 1; s <= 2; ++s) {
        d.Gw[s] = 0.35;
        d.Fw[s] = 0.5;  // half of it irrigates, the rest leaves the area
        d.Go[s] = 0.3;
    }
    RunInOneGo();
    const TRunState& r = RunState;
    ASSERT_GT(r.Dw, 10.0);
    EXPECT_LT(r.GwIn[1], 0.35);
    EXPECT_LT(r.GwIn[2], 0.35);
    const std::string warnings = folder.Read("Warning.lst");
    const std::string block = "\r\n   As the water table drops considerably,\r\n   the pumping from wells needs to be reduced.\r\n\r\n";
    const auto first = warnings.find(block);
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(warnings.find(block, first + 1), std::string::npos);
}

TEST_F(DriverTest, RunTimeErrorLeavesEveryFileClosed) {
    DataMod.Kd = 0;       // no drains to carry the water off
    DataMod.Gi[2] = 1e6;  // the full check accepts it; the water table would never find its balance
    try {
        RunInOneGo();
        FAIL() << "no error";
    } catch (const KorvaneError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "The water table found no balance within 10000000 steps of 1 mm in year 1, season 2. "
                  "Please revise the input data.");
    }
    EXPECT_FALSE(ResFile.IsOpen());
    EXPECT_FALSE(FrqFile.IsOpen());
    EXPECT_FALSE(WarnFile.IsOpen());
    EXPECT_FALSE(FileExists(folder.File("case.trf")));
    // the next run creates the files again
    FillTwoSeasonDataSet(DataMod);
    RunInOneGo();
    EXPECT_EQ(folder.Read("case.trf"), "2\r\n");
}

}  // namespace
