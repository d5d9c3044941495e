// Warning.lst: the header only in the first list since the program started,
// the exact blocks, and the list's lifecycle over runs in one go and series.
#include <string>

#include <gtest/gtest.h>

#include "dataset/datamod.h"
#include "model/model.h"
#include "model/warning_list.h"
#include "tests/support/temp_folder.h"

namespace {

class WarningListTest : public ::testing::Test {
protected:
    void SetUp() override {
        CloseWarningList();
        RunState = TRunState{};
        DataMod = TDataMod{};
        ClearOnceOnlyWarningFlags();
    }
    void TearDown() override { CloseWarningList(); }
    TempFolder folder;
};

TEST_F(WarningListTest, EveryBlockExactly) {
    OpenWarningList();
    WriteAquiferBottomWarning(3);
    WriteKrChangedWarning(0, 10);
    WriteDrainReuseWarning(12, 4);
    WriteIrrigationReducedWarning();
    WritePumpingReducedWarning();
    WriteAreaReducedWarning();
    WriteAquiferBottomWarning(1234);  // wider than its field: widened, not cut
    CloseWarningList();
    EXPECT_EQ(folder.Read("Warning.lst"),
              " THE FOLLOWING RUNTIME WARNINGS ARE GIVEN:\r\n"
              "\r\n The watertable drops below bottom of the aquifer in year:  3\r\n"
              " Calculations are interrupted. Please revise the input data.\r\n\r\n"
              "\r\n The initial rotation key Kr was changed from  0  to 10\r\n"
              "  Later it may or may not change again.\r\n\r\n"
              "\r\n The total drainage in year : 12, season : 4 is less than the amount of drainage reused\r\n"
              " The drainage re-use (DRR) is reduced to equal the drainage.\r\n\r\n"
              "\r\n    As the water table rises to the soil surface,\r\n"
              "    the irrigation is reduced.\r\n\r\n"
              "\r\n   As the water table drops considerably,\r\n"
              "   the pumping from wells needs to be reduced.\r\n\r\n"
              "\r\n The irrigated area is reduced as a response\r\n"
              " of the farmers to soil salinization.)\r\n\r\n"
              "\r\n The watertable drops below bottom of the aquifer in year:1234\r\n"
              " Calculations are interrupted. Please revise the input data.\r\n\r\n");
}

TEST_F(WarningListTest, HeaderOnlyInTheFirstListSinceStart) {
    OpenWarningList();
    CloseWarningList();
    EXPECT_EQ(folder.Read("Warning.lst"), " THE FOLLOWING RUNTIME WARNINGS ARE GIVEN:\r\n");
    OpenWarningList();  // the next run in one go replaces the list, without the header
    WritePumpingReducedWarning();
    CloseWarningList();
    EXPECT_EQ(folder.Read("Warning.lst"),
              "\r\n   As the water table drops considerably,\r\n   the pumping from wells needs to be reduced.\r\n\r\n");
    OpenWarningList();
    CloseWarningList();
    EXPECT_EQ(folder.Read("Warning.lst"), "");
    ClearOnceOnlyWarningFlags();  // a restart of the program
    OpenWarningList();
    CloseWarningList();
    EXPECT_EQ(folder.Read("Warning.lst"), " THE FOLLOWING RUNTIME WARNINGS ARE GIVEN:\r\n");
}

TEST_F(WarningListTest, SeriesKeepsTheListOpenAndAbandonedSeriesStartsAnew) {
    DataMod.Ky = 1;
    RunState.YearsDone = 0;
    OpenWarningList();  // first yearly run
    WriteIrrigationReducedWarning();
    RunState.YearsDone = 1;
    OpenWarningList();  // second yearly run writes after the first year's blocks
    WritePumpingReducedWarning();
    EXPECT_TRUE(WarnFile.IsOpen());
    const std::string both = folder.Read("Warning.lst");
    EXPECT_EQ(both,
              " THE FOLLOWING RUNTIME WARNINGS ARE GIVEN:\r\n"
              "\r\n    As the water table rises to the soil surface,\r\n    the irrigation is reduced.\r\n\r\n"
              "\r\n   As the water table drops considerably,\r\n   the pumping from wells needs to be reduced.\r\n\r\n");

    // A new series (or a run in one go) while the list is still open: closed and created anew.
    RunState.YearsDone = 0;
    OpenWarningList();
    EXPECT_TRUE(WarnFile.IsOpen());
    EXPECT_EQ(folder.Read("Warning.lst"), "");
    DataMod.Ky = 0;
    WriteAreaReducedWarning();
    OpenWarningList();
    EXPECT_EQ(folder.Read("Warning.lst"), "");
}

TEST_F(WarningListTest, BlockWithoutAnOpenListIsAnError) {
    EXPECT_THROW(WriteAreaReducedWarning(), InOutError);
}

}  // namespace
