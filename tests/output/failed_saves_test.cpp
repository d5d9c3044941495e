// Save group and Save graph on a full disk (a file-size limit stands in): the
// group file and the bitmap saved earlier under the same name stay byte for
// byte, no temporary file is left, and the writer's message says so.
#include "tests/mainwindow/road_fixture.h"
#include "tests/support/file_size_limit.h"

namespace {

using FailedSavesTest = RoadTest;

TEST_F(FailedSavesTest, SaveGroupAndSaveGraphKeepTheEarlierFiles) {
    OpenResult("year_by_year");
    Go(1);
    SaveGroupAs(Data("g.prn"));
    MainForm->ViewGraph_Button->click();
    SaveGraphAs(Data("g.bmp"));
    const std::string prn = Bytes(Data("g.prn")), bmp = Bytes(Data("g.bmp"));
    ASSERT_GT(prn.size(), 600u);
    ASSERT_GT(bmp.size(), 200000u);

    // Another group and its graph over them, on a disk that takes only a part of each.
    MainForm->PageControl1->setCurrentWidget(MainForm->Output_TabSheet);
    Go(2);
    services.Answer({true});  // overwrite
    {
        FileSizeLimit limit(500);
        SaveGroupAs(Data("g.prn"));
    }
    EXPECT_EQ(Last(services.messages), "The file \"" + Data("g.prn") +
                                           "\" could not be written: the disk is full. The earlier file is kept; "
                                           "free some space on the disk and save again.");
    MainForm->ViewGraph_Button->click();
    services.Answer({true});  // overwrite
    {
        FileSizeLimit limit(100000);
        SaveGraphAs(Data("g.bmp"));
    }
    EXPECT_EQ(Last(services.messages), "The graph could not be saved in \"" + Data("g.bmp") +
                                           "\": the disk is full. The earlier file is kept; free some space on "
                                           "the disk and save again.");
    EXPECT_EQ(Bytes(Data("g.prn")), prn);
    EXPECT_EQ(Bytes(Data("g.bmp")), bmp);
    EXPECT_EQ(FolderNames(data),
              (std::vector<std::string>{"g.bmp", "g.prn", "year_by_year.frq", "year_by_year.res"}));
}

}  // namespace
