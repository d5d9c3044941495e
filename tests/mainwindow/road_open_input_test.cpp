// Opening an input file: cancel, a missing file, an unreadable file (the page
// keeps what it shows), and a good file that ends a running series.
#include "tests/mainwindow/road_fixture.h"

namespace {

TEST_F(RoadTest, OpenShowsTheFileOnTheInputPage) {
    const std::string path = Example("two_seasons_drains_reuse.inp");
    OpenInput(path);
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(MainForm->FileNameLabel->text().toStdString(), path);
    EXPECT_TRUE(Shown(MainForm->FileNameLabel));
    EXPECT_TRUE(Shown(MainForm->Filename_Label));
    EXPECT_EQ(MainForm->Title1_Edit->text().toStdString(), DataMod.Title1);
    EXPECT_EQ(MainForm->StatusText(), "Edit the data.  Then use \"Save/run\", after which calculations will be done.");
    EXPECT_TRUE(MainForm->InputLoaded);
    EXPECT_TRUE(MainForm->InputSave->isEnabled());
    EXPECT_EQ(MainForm->InputSave_Dialog.InitialDir, data);
    EXPECT_EQ(::CurrentFolder(), data);
}

TEST_F(RoadTest, OpenCancelledOrMissingChangesNothing) {
    dialogs.Cancel();
    MainForm->InputOpen->trigger();
    EXPECT_EQ(Last(services.messages), "No input file was selected");
    EXPECT_FALSE(MainForm->InputLoaded);

    OpenInput(Data("nothing.inp"));
    EXPECT_EQ(Last(services.messages), "File does not exist, please select another one,");
    EXPECT_EQ(DataMod.FileName, Data("nothing.inp"));
    EXPECT_FALSE(MainForm->InputLoaded);
}

TEST_F(RoadTest, AnUnreadableFileLeavesThePageAsItWas) {
    const std::string good = Example("annual_no_drains.inp");
    OpenInput(good);
    const QString title = MainForm->Title1_Edit->text();
    const QString area = MainForm->Edit1_1->text();
    std::ofstream(Data("broken.inp")) << "title\r\ntitle 2\r\n1. label\r\nnot numbers at all\r\n";
    OpenInput(Data("broken.inp"));
    ASSERT_FALSE(services.messages.empty());  // the reader's message
    EXPECT_EQ(MainForm->FileNameLabel->text().toStdString(), good);
    EXPECT_EQ(MainForm->Title1_Edit->text(), title);
    EXPECT_EQ(MainForm->Edit1_1->text(), area);
}

TEST_F(RoadTest, OpenDuringASeriesEndsIt) {
    OpenInput(Example("year_by_year.inp"));
    services.Answer({true, true});  // run, and go on with year 2
    SaveRun(Data("series"));
    ASSERT_TRUE(DataMod.AnnualMode);
    OpenInput(Example("annual_no_drains.inp"));
    EXPECT_FALSE(DataMod.AnnualMode);
    EXPECT_EQ(DataMod.AnnualStep, 0);
    EXPECT_EQ(RunState.YearsDone, 0);
    EXPECT_TRUE(MainForm->NewInput);
}

TEST_F(RoadTest, PrintHandsOverTheOpenedInputFileAsOneArgument) {
    std::filesystem::create_directory(Data("a folder; with 'quotes'"));
    const std::string path = Data("a folder; with 'quotes'/my input.inp");
    std::filesystem::copy_file(std::string(KORVANE_SOURCE_DIR) + "/examples/annual_no_drains.inp", path);
    OpenInput(path);
    RecordingPrinter printer;
    MainForm->FilePrint->trigger();
    EXPECT_EQ(printer.printed, std::vector<std::string>{path});
}

}  // namespace
