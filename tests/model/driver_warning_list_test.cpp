// Warning.lst: the header only in the first list since the program started,
// the exact blocks, the list's lifecycle over runs in one go and series, the
// list written whole into the folder.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "dataset/datamod.h"
#include "model/model.h"
#include "model/warning_list.h"
#include "platform/files/text_file.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_folder.h"
#include "tests/support/series_state_probe.h"

namespace {

// The list written whole as Warning.lst into the current folder, as a run's
// commit puts it in place. Throws InOutError.
void SaveWhole(const TWarningList& list) {
    TextWriter file;
    list.WriteWhole(file);
    file.Commit();
}

class WarningListTest : public ::testing::Test {
protected:
    void SetUp() override {
        WarnFile.Discard();
        RunState = TRunState{};
        DataMod = TDataMod{};
        ClearOnceOnlyWarningFlags();
    }
    void TearDown() override { WarnFile.Discard(); }
    // The list as a run in one go leaves it in the folder.
    std::string Closed() {
        WarnFile.Close();
        SaveWhole(WarnFile);
        return folder.Read("Warning.lst");
    }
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
    EXPECT_EQ(Closed(),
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
    EXPECT_EQ(Closed(), " THE FOLLOWING RUNTIME WARNINGS ARE GIVEN:\r\n");
    OpenWarningList();  // the next run in one go replaces the list, without the header
    WritePumpingReducedWarning();
    EXPECT_EQ(Closed(),
              "\r\n   As the water table drops considerably,\r\n   the pumping from wells needs to be reduced.\r\n\r\n");
    OpenWarningList();
    EXPECT_EQ(Closed(), "");
    ClearOnceOnlyWarningFlags();  // a restart of the program
    OpenWarningList();
    EXPECT_EQ(Closed(), " THE FOLLOWING RUNTIME WARNINGS ARE GIVEN:\r\n");
}

TEST_F(WarningListTest, SeriesKeepsTheListOpenAndAbandonedSeriesStartsAnew) {
    DataMod.Ky = 1;
    TSeriesStateProbe::SetYearsDone(0);
    OpenWarningList();  // first yearly run
    WriteIrrigationReducedWarning();
    TSeriesStateProbe::SetYearsDone(1);
    OpenWarningList();  // second yearly run writes after the first year's blocks
    WritePumpingReducedWarning();
    EXPECT_TRUE(WarnFile.IsOpen());
    EXPECT_EQ(WarnFile.Text(),
              " THE FOLLOWING RUNTIME WARNINGS ARE GIVEN:\r\n"
              "\r\n    As the water table rises to the soil surface,\r\n    the irrigation is reduced.\r\n\r\n"
              "\r\n   As the water table drops considerably,\r\n   the pumping from wells needs to be reduced.\r\n\r\n");

    // A new series (or a run in one go) while the list is still open: created anew.
    TSeriesStateProbe::SetYearsDone(0);
    OpenWarningList();
    EXPECT_TRUE(WarnFile.IsOpen());
    EXPECT_EQ(WarnFile.Text(), "");
    DataMod.Ky = 0;
    WriteAreaReducedWarning();
    OpenWarningList();
    EXPECT_EQ(WarnFile.Text(), "");
}

// The list goes into the folder whole: what stood there before is replaced
// only by a complete list, and a full disk leaves it as it was.
TEST_F(WarningListTest, TheListIsWrittenWholeOrNotAtAll) {
    folder.Write("Warning.lst", "another run's list\r\n");
    OpenWarningList();
    for (int i = 0; i < 200; ++i) WritePumpingReducedWarning();
    {
        FileSizeLimit limit(100);
        EXPECT_THROW(SaveWhole(WarnFile), InOutError);
    }
    EXPECT_EQ(FolderNames(folder.Path()), std::vector<std::string>{"Warning.lst"});
    EXPECT_EQ(folder.Read("Warning.lst"), "another run's list\r\n");
    SaveWhole(WarnFile);
    EXPECT_EQ(folder.Read("Warning.lst"), WarnFile.Text());
}

TEST_F(WarningListTest, BlockWithoutAnOpenListIsAnError) {
    EXPECT_THROW(WriteAreaReducedWarning(), InOutError);
}

}  // namespace
