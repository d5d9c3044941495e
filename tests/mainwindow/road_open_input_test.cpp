// Opening an input file: cancel, a missing file, files that are no input
// files (page, data set and name keep what they hold), and a good file that
// ends a running series.
#include "tests/dataset/sample_data_set.h"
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
    const std::string good = Example("annual_no_drains.inp");
    OpenInput(good);
    MainForm->InputLoaded = false;
    dialogs.Cancel();
    MainForm->InputOpen->trigger();
    EXPECT_EQ(Last(services.messages), "No input file was selected");
    EXPECT_FALSE(MainForm->InputLoaded);

    OpenInput(Data("nothing.inp"));
    EXPECT_EQ(Last(services.messages), "File does not exist, please select another one,");
    EXPECT_EQ(DataMod.FileName, good);
    EXPECT_FALSE(MainForm->InputLoaded);
}

// Every text, choice and enabled state of the input page, field by field.
std::vector<std::string> PageState() {
    std::vector<std::string> state;
    for (const QLineEdit* e : MainForm->Input_TabSheet->findChildren<QLineEdit*>())
        state.push_back(e->objectName().toStdString() + "=" + e->text().toStdString() +
                        (e->isEnabled() ? "" : " disabled") + (e->isHidden() ? " hidden" : ""));
    for (const QComboBox* c : MainForm->Input_TabSheet->findChildren<QComboBox*>())
        state.push_back(c->objectName().toStdString() + "=" + c->currentText().toStdString() +
                        (c->isEnabled() ? "" : " disabled") + (c->isHidden() ? " hidden" : ""));
    return state;
}

// Files that are no input files: a note renamed .inp, whose missing values
// would read as a data set without seasons, and a result file. The reader's
// message comes; the page, the data set and the file name stay those of the
// file in hand, so the field checks still work with its four seasons.
TEST_F(RoadTest, AFileThatIsNoInputFileLeavesPageDataSetAndNameAsTheyWere) {
    const std::string good = Example("four_seasons_99_years.inp");
    OpenInput(good);
    ASSERT_EQ(DataMod.Ns, 4);
    ASSERT_TRUE(services.messages.empty());
    const TDataMod inHand = DataMod;
    const std::vector<std::string> page = PageState();
    std::ofstream(Data("notes.inp"), std::ios::binary) << "Field visit\r\nbring the piezometer readings\r\n";
    std::filesystem::copy_file(std::string(KORVANE_SOURCE_DIR) + "/tests/model/golden/annual_no_drains.res",
                               Data("result.inp"));
    QLineEdit* ts1 = MainForm->SeasonEdits[1][1];
    for (const char* name : {"notes.inp", "result.inp"}) {
        SCOPED_TRACE(name);
        services.messages.clear();
        OpenInput(Data(name));
        EXPECT_FALSE(services.messages.empty());  // the reader's message
        EXPECT_EQ(DataMod.FileName, good);
        EXPECT_EQ(MainForm->FileNameLabel->text().toStdString(), good);
        EXPECT_EQ(PageState(), page);
        ExpectSameDataModule(inHand, DataMod);

        services.messages.clear();
        const QString before = ts1->text();
        ts1->setText("12");
        MainForm->EditSeasonDurationExit(ts1);
        EXPECT_EQ(services.messages, std::vector<std::string>{"The duration of the season ranges from 1 to 9"});
        ts1->setText(before);
    }
}

TEST_F(RoadTest, OpenDuringASeriesEndsIt) {
    OpenInput(Example("year_by_year.inp"));
    services.Answer({true, true});  // run, and go on with year 2
    SaveRun(Data("series"));
    ASSERT_TRUE(ModelRun.AnnualMode());
    OpenInput(Example("annual_no_drains.inp"));
    EXPECT_FALSE(ModelRun.AnnualMode());
    EXPECT_EQ(ModelRun.AnnualStep(), 0);
    EXPECT_EQ(ModelCounters.YearsDone(), 0);
    EXPECT_TRUE(ModelRun.NewInput());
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
