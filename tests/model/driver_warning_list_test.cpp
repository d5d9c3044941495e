// Warning.lst: the header only in the first list since the program started,
// the exact blocks, and the list's lifecycle over runs in one go and series,
// also beside another run's live list in the same folder.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "dataset/datamod.h"
#include "model/model.h"
#include "model/warning_list.h"
#include "platform/core/folder_lock.h"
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

TEST_F(WarningListTest, ASeriesHoldsItsListAndReadsItWhereverItsNameWent) {
    const std::string block = "\r\n   As the water table drops considerably,\r\n   the pumping from wells needs to be reduced.\r\n\r\n";
    const std::string ownList = " THE FOLLOWING RUNTIME WARNINGS ARE GIVEN:\r\n" + block;
    DataMod.Ky = 1;
    OpenWarningList();
    WritePumpingReducedWarning();
    EXPECT_TRUE(HoldsSeriesWarningList());
    EXPECT_TRUE(FileLockedElsewhere("Warning.lst"));  // what another run's open of it finds
    // Another run has put its own list under the name meanwhile.
    std::filesystem::rename(folder.File("Warning.lst"), folder.File("aside.lst"));
    folder.Write("Warning.lst", "another run's\r\n");
    std::string text;
    ASSERT_TRUE(CloseSeriesWarningList(text));
    EXPECT_EQ(text, ownList);
    EXPECT_EQ(folder.Read("Warning.lst"), "another run's\r\n");  // not the series' to remove
    EXPECT_FALSE(HoldsSeriesWarningList());
    EXPECT_FALSE(WarnFile.IsOpen());
    EXPECT_FALSE(CloseSeriesWarningList(text));  // nothing held any more

    // In its place, the series' own list goes with the end; at the program's end too.
    std::filesystem::remove(folder.File("Warning.lst"));
    RunState.YearsDone = 0;
    OpenWarningList();
    ASSERT_TRUE(CloseSeriesWarningList(text));
    EXPECT_EQ(text, "");
    EXPECT_FALSE(FileExists(folder.File("Warning.lst")));
    OpenWarningList();
    DiscardSeriesWarningList();
    EXPECT_FALSE(FileExists(folder.File("Warning.lst")));
    EXPECT_FALSE(HoldsSeriesWarningList());
}

TEST_F(WarningListTest, AnotherRunsLiveListIsSetAsideForTheTurnNeverReplaced) {
    const std::string live = "another run's live list\r\n";
    folder.Write("Warning.lst", live);
    FileLock other;
    ASSERT_TRUE(other.Take("Warning.lst"));
    for (int Ky : {0, 1}) {
        SCOPED_TRACE(Ky);
        DataMod.Ky = static_cast<std::uint8_t>(Ky);
        RunState.YearsDone = 0;
        // Without the folder's turn nobody would put it back: refused.
        EXPECT_THROW(OpenWarningList(), InOutError);
        EXPECT_EQ(folder.Read("Warning.lst"), live);
        {
            const FolderLock turn(".");
            OpenWarningList();
            WriteAreaReducedWarning();
            CloseWarningList();
            EXPECT_NE(folder.Read("Warning.lst").find(" The irrigated area is reduced"), std::string::npos);
        }
        EXPECT_EQ(folder.Read("Warning.lst"), live);
        EXPECT_TRUE(other.IsAt("Warning.lst"));
        ClearOnceOnlyWarningFlags();
    }
    // After a refused run a live list stays, a leftover that nobody holds goes.
    RemoveWarningList();
    EXPECT_EQ(folder.Read("Warning.lst"), live);
    other.Release();
    RemoveWarningList();
    EXPECT_FALSE(FileExists(folder.File("Warning.lst")));
}

TEST_F(WarningListTest, BlockWithoutAnOpenListIsAnError) {
    EXPECT_THROW(WriteAreaReducedWarning(), InOutError);
}

}  // namespace
