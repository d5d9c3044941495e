// The output-group panel and its commands in the window: the panel's face,
// Output groups, Cancel, Go for a table, for the frequency text and after a
// failure, Save group with its questions, and Group file on a group file, on
// a file that is not one and on a damaged one; the buttons each command shows.
#include <filesystem>
#include <fstream>

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPlainTextEdit>

#include "output/core/group_files.h"
#include "output/core/group_in_hand.h"
#include "platform/core/decimal_separator.h"
#include "platform/core/file_system.h"
#include "tests/mainwindow/road_fixture.h"
#include "tests/support/screenshots.h"

namespace {

// RoadTest with f() as a short name for the main form.
class OutputGroupsTest : public RoadTest {
protected:
    TMainForm* f() const { return MainForm; }
};

TEST_F(OutputGroupsTest, ThePanelsFace) {
    // Captions of RadioButtons[1] to [13] in order, their padding spaces compared exactly.
    const char* captions[] = {
        " Soil salinities rootzone           ", "Other salinities               ",
        "Salt storage at soil surface (Zs)",    "Drain and well discharge     ",
        "Depth of the water table (Dw) ",       "Percolation from the root zone      ",
        "Capillary rise into the rootzone     ", "Canal/field irrigation, bypass      ",
        "Irrigation efficiency/sufficiency ",   "Actual evaporation fallow land ",
        "Crop area fractions",                  "Rotation key  ",
        "See the frequency of salinity       ",
    };
    EXPECT_FALSE(Shown(f()->Panel1));
    EXPECT_EQ(f()->RadioGroup1->title().toStdString(), "Output categories");
    // Each button is called RadioButton n, is a child of Panel1 and lies wholly inside it; only
    // the first is checked at the start.
    for (int n = 1; n <= 13; ++n) {
        QRadioButton* b = f()->RadioButtons[n];
        EXPECT_EQ(b->text().toStdString(), captions[n - 1]) << n;
        EXPECT_EQ(b->objectName().toStdString(), "RadioButton" + std::to_string(n));
        EXPECT_EQ(b->parentWidget(), f()->Panel1) << n;
        EXPECT_TRUE(f()->Panel1->rect().contains(b->geometry())) << n;
        EXPECT_EQ(b->isChecked(), n == 1) << n;
    }
    EXPECT_EQ(f()->Go_Button->text().toStdString(), "Go");
    EXPECT_TRUE(f()->Go_Button->font().bold());
    EXPECT_EQ(f()->Cancel_Button->text().toStdString(), "Cancel");
    EXPECT_FALSE(f()->Cancel_Button->font().bold());

    // One choice at a time, kept from one use of the panel to the next.
    f()->RadioButtons[7]->click();
    EXPECT_FALSE(f()->RadioButtons[1]->isChecked());
    EXPECT_EQ(f()->SelectedGroupCategory(), 7);
    // Opening the panel, cancelling and opening it again keeps choice 7: neither Cancel nor the
    // reopening resets it.
    f()->Group_ButtonClick();
    f()->Cancel_Button->click();
    EXPECT_FALSE(Shown(f()->Panel1));
    f()->Group_ButtonClick();
    EXPECT_EQ(f()->SelectedGroupCategory(), 7);
}

TEST_F(OutputGroupsTest, OutputGroupsOpensThePanelAndHidesTheGroupButtons) {
    OpenResult("year_by_year");
    // Both group buttons are shown by hand so the click on Output groups can be seen hiding them.
    f()->SaveGroupButton->show();
    f()->ViewGraph_Button->show();
    f()->Group_Button->click();
    EXPECT_TRUE(Shown(f()->Panel1));
    EXPECT_FALSE(Shown(f()->SaveGroupButton));
    EXPECT_FALSE(Shown(f()->ViewGraph_Button));
    f()->Cancel_Button->click();
    EXPECT_FALSE(Shown(f()->Panel1));
    // Cancel closes the panel and leaves Save group hidden.
    EXPECT_FALSE(Shown(f()->SaveGroupButton));
}

TEST_F(OutputGroupsTest, GoShowsTheTableAndOffersSaveAndGraph) {
    const std::string res = OpenResult("two_seasons_drains_reuse");
    Go(5);
    const std::vector<std::string> memo = Memo(f()->Output_Memo);
    ASSERT_EQ(memo.size(), 36u);
    // The first line names the result file in quotes; the table rows start at memo[4], one per
    // year and season.
    EXPECT_EQ(memo[0], "\"Data from: " + res + "\"");
    EXPECT_EQ(memo[1], "\"Depth of the water table Dw in m\" ");
    EXPECT_EQ(memo[3], " Year Season     Dw");
    EXPECT_EQ(memo[4], "  0       1      -1.2   ");
    EXPECT_TRUE(Shown(f()->Output_Memo));
    EXPECT_FALSE(Shown(f()->Panel1));
    EXPECT_TRUE(Shown(f()->SaveGroupButton));
    EXPECT_TRUE(Shown(f()->ViewGraph_Button));
    EXPECT_TRUE(f()->ViewGraph_Button->isEnabled());
    EXPECT_TRUE(f()->GroupReady);
    EXPECT_EQ(DataMod.GroupKey.Str(), "Dw");
    // The group's key, its 2 seasons and 16 years are left in DataMod, apart from the data set's
    // own Ns.
    EXPECT_EQ(DataMod.GroupNs, 2);
    EXPECT_EQ(DataMod.GroupNy, 16);
    EXPECT_TRUE(SeriesPresent[5]);
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(OutputGroupsTest, GoReadsTheResultShownNotTheCurrentName) {
    const std::string res = OpenResult("year_by_year");
    // FileName points elsewhere, as after opening an input; Go still reads the result shown and
    // sets FileName back to it.
    DataMod.FileName = Data("another_input.inp");  // as after an input file was opened
    Go(4);
    EXPECT_EQ(Memo(f()->Output_Memo).front(), "\"Data from: " + res + "\"");
    EXPECT_EQ(DataMod.FileName, res);
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(OutputGroupsTest, GoOnTheFrequencyCategoryShowsItsFile) {
    const std::string res = OpenResult("rice_and_wells");
    // Category 13 shows the run's .frq file beside the result, line for line. It offers Save group
    // but keeps View graph disabled and GroupReady false, so the frequency text has no graph.
    Go(13);
    EXPECT_EQ(Memo(f()->Output_Memo), FileLines(Data("rice_and_wells.frq")));
    EXPECT_FALSE(Shown(f()->Panel1));
    EXPECT_TRUE(Shown(f()->SaveGroupButton));
    EXPECT_TRUE(Shown(f()->ViewGraph_Button));
    EXPECT_FALSE(f()->ViewGraph_Button->isEnabled());
    EXPECT_FALSE(f()->GroupReady);
    EXPECT_EQ(DataMod.FileName, res);

    // Without the frequency file: the reader's message (the words korvane-group
    // gives too), the panel stays.
    std::filesystem::remove(Data("rice_and_wells.frq"));
    // With the .frq file removed, the reader's message is the only one, the panel stays open and
    // FileName stays on the result.
    Go(13);
    EXPECT_EQ(services.messages, std::vector<std::string>{"The file \"" + Data("rice_and_wells.frq") +
                                                          "\" does not exist. A frequency file is written by a "
                                                          "run, beside its result file: run the input file again "
                                                          "with Save/run."});
    EXPECT_TRUE(Shown(f()->Panel1));
    EXPECT_EQ(DataMod.FileName, res);
}

TEST_F(OutputGroupsTest, AFailedExtractionLeavesTheGroupAndHidesSaveAndGraph) {
    const std::string res = OpenResult("year_by_year");
    Go(1);
    // A valid group's key, row count and memo, kept to compare after the failed extraction.
    const std::string key = DataMod.GroupKey;
    const std::int32_t rows = DataMod.RowCount;
    const std::vector<std::string> memo = Memo(f()->Output_Memo);

    std::vector<std::string> lines = FileLines(res);
    // Every line starting "  Gd  = " gets the value '1.2x', so the next extraction fails when it
    // converts it.
    for (std::string& line : lines)
        if (line.rfind("  Gd  = ", 0) == 0) line = "  Gd  =  1.2x         Ga  =      -        Gb  =      -    ";
    WriteTextLines(res, lines);
    // Cleared first, so the check below shows that the failure does not set it.
    f()->GroupReady = false;
    Go(4);
    EXPECT_EQ(services.messages, std::vector<std::string>{"'1.2x' is not a valid floating point value"});
    EXPECT_TRUE(Shown(f()->Panel1));
    EXPECT_FALSE(Shown(f()->SaveGroupButton));
    EXPECT_FALSE(Shown(f()->ViewGraph_Button));
    EXPECT_FALSE(f()->GroupReady);
    // The earlier group's key, rows and memo text stay as they were: the failed extraction
    // replaces none of them.
    EXPECT_EQ(DataMod.GroupKey.Str(), key);
    EXPECT_EQ(DataMod.RowCount, rows);
    EXPECT_EQ(Memo(f()->Output_Memo), memo);
    // The decimal separator ends equal to the system's, even after the failed conversion.
    EXPECT_EQ(DecimalSeparator(), f()->SystemDecimalSeparator);
}

TEST_F(OutputGroupsTest, SaveGroupWritesThePrnFileAndKeepsTheFileName) {
    const std::string res = OpenResult("year_by_year");
    Go(8);
    // The extension typed in the save dialog is replaced: the file written is irrigation.prn.
    dialogs.Choose(Data("irrigation.txt"));  // a typed extension becomes .prn
    f()->GroupSave->trigger();
    EXPECT_EQ(f()->StatusText(), "Group data are saved as *.PRN files for spreadsheet use");
    EXPECT_EQ(services.messages, std::vector<std::string>{"The group data are saved in " + Data("irrigation.prn")});
    EXPECT_EQ(DataMod.FileName, res);
    EXPECT_FALSE(f()->DialogCancelled);
    const std::vector<std::string> lines = FileLines(Data("irrigation.prn"));
    // Fifteen lines, counted as 8 + 7; the first names the result file and the last gives the
    // season durations, here 6.0 and 6.0 months.
    ASSERT_EQ(lines.size(), 8u + 7u);
    EXPECT_EQ(lines[0], "\"Data from: " + res + "\"");
    EXPECT_EQ(lines.back(), "  6.0    6.0  months");
    ASSERT_FALSE(dialogs.requests.empty());
    EXPECT_EQ(dialogs.requests.back().kind, FileDialogKind::Save);
    // Filter in the form "description|pattern".
    EXPECT_EQ(dialogs.requests.back().filter, "PRN files (*.prn)|*.prn");
}

TEST_F(OutputGroupsTest, SaveGroupQuestionsAndRefusals) {
    const std::string res = OpenResult("year_by_year");
    Go(4);
    std::ofstream(Data("old.prn")) << "old";

    // No to overwriting: nothing written.
    dialogs.Choose(Data("old.prn"));
    // No to the overwrite question: old.prn keeps its bytes "old", and only the not-saved message
    // comes.
    services.Answer({false});
    f()->GroupSave->trigger();
    EXPECT_EQ(services.questions, std::vector<std::string>{"The file already exists, overwrite?"});
    EXPECT_EQ(services.messages, std::vector<std::string>{"The group data were not saved"});
    EXPECT_EQ(Bytes(Data("old.prn")), "old");
    EXPECT_EQ(DataMod.FileName, res);

    // A cancelled dialog.
    services.messages.clear();
    // A cancelled dialog gives the same not-saved message and sets DialogCancelled.
    dialogs.Cancel();
    f()->GroupSave->trigger();
    EXPECT_EQ(services.messages, std::vector<std::string>{"The group data were not saved"});
    EXPECT_TRUE(f()->DialogCancelled);
    EXPECT_EQ(DataMod.FileName, res);

    // Two dots in the name: refused before anything is written, then asked again;
    // a folder with a dot in its name is accepted.
    services.messages.clear();
    std::filesystem::create_directory(Data("run.v1"));
    // Two names are queued: the first, with two dots in its file name, is refused and the dialog
    // asked again, which takes the second. The dot in the folder name run.v1 is not counted.
    dialogs.Choose(Data("group.v2.prn"));
    dialogs.Choose(Data("run.v1/group.prn"));
    f()->GroupSave->trigger();
    EXPECT_EQ(services.messages,
              (std::vector<std::string>{
                  "The number of dots (.) in the file name should not be greater than 1. Please adjust.",
                  "The group data are saved in " + Data("run.v1/group.prn")}));
    EXPECT_FALSE(Exists(Data("group.v2.prn")));
    EXPECT_TRUE(Exists(Data("run.v1/group.prn")));
    EXPECT_EQ(DataMod.FileName, res);

    // A file that cannot be created: the writer's message alone.
    services.messages.clear();
    // A folder named locked.prn: yes is queued for a question, then creating the file fails and
    // the writer's message is the only one.
    std::filesystem::create_directory(Data("locked.prn"));
    dialogs.Choose(Data("locked.prn"));
    services.Answer({true});
    f()->GroupSave->trigger();
    EXPECT_EQ(services.messages, std::vector<std::string>{"The file \"" + Data("locked.prn") +
                                                          "\"could not be opened. It may be damaged or in use by "
                                                          "another program."});
    EXPECT_EQ(DataMod.FileName, res);
}

TEST_F(OutputGroupsTest, SaveGroupOnTheFrequencyCategoryCopiesTheText) {
    OpenResult("saline_farmers_responses");
    Go(13);
    dialogs.Choose(Data("freq.prn"));
    f()->GroupSave->trigger();
    // For category 13, Save group copies the .frq file byte for byte.
    EXPECT_EQ(Bytes(Data("freq.prn")), Bytes(Data("saline_farmers_responses.frq")));
}

TEST_F(OutputGroupsTest, GroupFileOpensASavedGroupForItsGraph) {
    OpenResult("two_seasons_drains_reuse");
    Go(12);
    // Category 12's group, key Kr, saved to kr.prn; its lines are kept to compare with the memo
    // after reopening.
    dialogs.Choose(Data("kr.prn"));
    f()->GroupSave->trigger();
    const std::vector<std::string> saved = FileLines(Data("kr.prn"));
    services.messages.clear();

    f()->PageControl1->setCurrentWidget(f()->Input_TabSheet);
    // Another key is set before opening, so finding Kr afterwards shows that the key comes from
    // the file.
    DataMod.GroupKey = std::string("CrA");
    dialogs.Choose(Data("kr.prn"));
    // Group file, triggered from the Input tab, switches to the Output tab and shows the file in
    // the memo.
    f()->GroupOpen->trigger();
    EXPECT_EQ(CurrentPage(), f()->Output_TabSheet);
    EXPECT_EQ(Memo(f()->Output_Memo), saved);
    EXPECT_TRUE(Shown(f()->Output_Memo)) << services.messages.size();
    EXPECT_EQ(DataMod.GroupKey.Str(), "Kr");
    EXPECT_EQ(DataMod.SeriesCount, 1);
    // A group file yields one series; Series[5] holds the same items as Series[1], and
    // SeriesPresent[5] is set.
    EXPECT_EQ(DataMod.Series[5].Items(), DataMod.Series[1].Items());
    EXPECT_TRUE(SeriesPresent[5]);
    EXPECT_EQ(DataMod.FileName, Data("kr.prn"));
    EXPECT_TRUE(f()->OutputLoaded);
    EXPECT_TRUE(Shown(f()->ViewGraph_Button));
    EXPECT_TRUE(f()->ViewGraph_Button->isEnabled());
    EXPECT_TRUE(Shown(f()->SaveGroupButton));
    EXPECT_TRUE(Shown(f()->Group_Button));
    // FileName becomes the group file and OutputLoaded is set; Output groups stays shown but
    // disabled.
    EXPECT_FALSE(f()->Group_Button->isEnabled());
    EXPECT_TRUE(Shown(f()->CloseOutput_Button));
    EXPECT_TRUE(Shown(f()->OutputSymbols_Button));
    EXPECT_FALSE(Shown(f()->Panel1));
    EXPECT_TRUE(services.messages.empty());

    // Saved again: the same bytes.
    dialogs.Choose(Data("kr_again.prn"));
    f()->GroupSave->trigger();
    // Saving the reopened group writes the same bytes it was read from, and FileName stays on
    // kr.prn.
    EXPECT_EQ(Bytes(Data("kr_again.prn")), Bytes(Data("kr.prn")));
    EXPECT_EQ(DataMod.FileName, Data("kr.prn"));
}

TEST_F(OutputGroupsTest, GroupFileOnAFileThatIsNotAGroupFile) {
    OpenResult("rice_and_wells");
    Go(2);
    const std::string key = DataMod.GroupKey;
    dialogs.Choose(Data("rice_and_wells.frq"));
    // A .frq file opened as a group file: no message, its text in the memo, OutputLoaded cleared,
    // the graph and group buttons hidden, and the key from the earlier Go(2) kept.
    f()->GroupOpen->trigger();
    EXPECT_TRUE(services.messages.empty());
    EXPECT_FALSE(f()->OutputLoaded);
    // NotGroupFile is false once the command has ended.
    EXPECT_FALSE(DataMod.NotGroupFile);
    EXPECT_FALSE(Shown(f()->ViewGraph_Button));
    EXPECT_FALSE(Shown(f()->SaveGroupButton));
    EXPECT_FALSE(Shown(f()->Group_Button));
    EXPECT_EQ(Memo(f()->Output_Memo), FileLines(Data("rice_and_wells.frq")));
    EXPECT_EQ(DataMod.GroupKey.Str(), key);
}

TEST_F(OutputGroupsTest, GroupFileCancelledMissingAndDamaged) {
    dialogs.Cancel();
    f()->GroupOpen->trigger();
    // A cancelled dialog gives only this message.
    EXPECT_EQ(services.messages, std::vector<std::string>{"No output group was selected"});

    services.messages.clear();
    dialogs.Choose(Data("missing.prn"));
    f()->GroupOpen->trigger();
    EXPECT_EQ(services.messages, std::vector<std::string>{"File does not exist, please select another one,"});
    // A missing group file gives the missing-file message, and the Output tab is current.
    EXPECT_EQ(CurrentPage(), f()->Output_TabSheet);

    services.messages.clear();
    OpenResult("year_by_year");
    Go(3);
    // Eight lines: three heading lines, the column heads with key Zs, one row with '0.5x' in
    // column 3, then the "#" and season-duration lines.
    WriteTextLines(Data("bad.prn"), {"\"Data from: x.res\"", "\"a\" ", "\"b\" ", " Year Season    Zs",
                                     "  0       1      0.5x   ", "#", "Season durations", " 12.0  months"});
    dialogs.Choose(Data("bad.prn"));
    f()->GroupOpen->trigger();
    // The message names the file, the column with its key, the line counted from 1 and the bad
    // text.
    EXPECT_EQ(services.messages, std::vector<std::string>{"The group file \"" + Data("bad.prn") +
                                                          "\" has no number in column 3 (Zs) of line 5: '0.5x' is "
                                                          "not a valid floating point value."});
    EXPECT_FALSE(Shown(f()->ViewGraph_Button));
    EXPECT_FALSE(Shown(f()->SaveGroupButton));
    // Zs is read from the file before the failure, and RowCount is 8, the file's eight lines.
    EXPECT_EQ(DataMod.GroupKey.Str(), "Zs");
    EXPECT_EQ(DataMod.RowCount, 8);
}

// A message about a bad cell comes with the file's text already in the memo,
// so the user sees the line it names.
TEST_F(OutputGroupsTest, ABadCellsMessageComesOverTheFilesText) {
    // A message service that records each message and, at that moment, the memo's text if the memo
    // is visible in its window, else an empty string.
    struct MemoAtMessage : MessageService {
        MemoAtMessage(QPlainTextEdit* m, MessageService* before) : memo(m), previous(before) {
            // It installs itself when made and puts the previous service back when destroyed, so
            // the fixture's services return at the end of the test.
            SetMessageService(this);
        }
        ~MemoAtMessage() override { SetMessageService(previous); }
        // Any question is answered no.
        bool AskYesNo(const std::string&) override { return false; }
        void ShowMessage(const std::string& text) override {
            messages.push_back(text);
            shown.push_back(memo->isVisibleTo(memo->window()) ? memo->toPlainText().toStdString() : "");
        }
        QPlainTextEdit* memo;
        MessageService* previous;
        std::vector<std::string> messages, shown;
    };
    OpenResult("year_by_year");
    Go(3);
    const std::vector<std::string> lines = {"\"Data from: x.res\"", "\"a\" ", "\"b\" ", " Year Season    Zs",
                                            "  0       1      0.5x   ", "#", "Season durations", " 12.0  months"};
    WriteTextLines(Data("bad.prn"), lines);
    dialogs.Choose(Data("bad.prn"));
    // From here on the command's messages come to this service and not to services.
    MemoAtMessage at(f()->Output_Memo, &services);
    f()->GroupOpen->trigger();
    ASSERT_EQ(at.messages, std::vector<std::string>{"The group file \"" + Data("bad.prn") +
                                                    "\" has no number in column 3 (Zs) of line 5: '0.5x' is not a "
                                                    "valid floating point value."});
    std::string text;
    // toPlainText joins lines with \n and adds none at the end, so the expected text is built the
    // same way.
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
    // One message, and the memo was visible and already held the whole file when it came.
    EXPECT_EQ(at.shown, std::vector<std::string>{text});
}

TEST_F(OutputGroupsTest, ARunAfterAGroupFileEnablesOutputGroupsAgain) {
    OpenResult("two_seasons_drains_reuse");
    // Category 3 saved to zs.prn and reopened, which leaves Output groups disabled.
    Go(3);
    dialogs.Choose(Data("zs.prn"));
    f()->GroupSave->trigger();
    dialogs.Choose(Data("zs.prn"));
    f()->GroupOpen->trigger();
    ASSERT_FALSE(f()->Group_Button->isEnabled());

    f()->PageControl1->setCurrentWidget(f()->Input_TabSheet);
    OpenInput(Example("rice_and_wells.inp"));
    services.Answer({true});
    // A Save/run of another input brings back the Output tab with Output groups enabled, and Go
    // reads the new result file.
    SaveRun(Data("after_group"));
    ASSERT_EQ(CurrentPage(), f()->Output_TabSheet);
    EXPECT_TRUE(f()->Group_Button->isEnabled());
    Go(4);
    EXPECT_EQ(Memo(f()->Output_Memo).front(), "\"Data from: " + Data("after_group.res") + "\"");
}

TEST_F(OutputGroupsTest, TheInputPageKeepsItsOwnSeasonCountAfterGo) {
    OpenInput(Example("two_seasons_drains_reuse.inp"));
    ASSERT_EQ(DataMod.Ns, 2);
    OpenResult("four_seasons_99_years");
    Go(4);
    // Go sets GroupNs to 4 from the result, while Ns, which the Input page uses, stays 2.
    ASSERT_EQ(DataMod.GroupNs, 4);  // the group's own time frame
    ASSERT_EQ(DataMod.Ns, 2);       // the data set's stays the page's
    f()->PageControl1->setCurrentWidget(f()->Input_TabSheet);
    f()->ApplyInputRules();
    // With drains the rules enable the drainage inputs of the page's two seasons only.
    EXPECT_TRUE(f()->SeasonEdits[3][2]->isEnabled());
    EXPECT_FALSE(f()->SeasonEdits[3][3]->isEnabled());
    EXPECT_FALSE(f()->SeasonEdits[3][4]->isEnabled());
    services.messages.clear();
    f()->SeasonEdits[1][1]->setText("12");  // with four seasons the message would say "1 to 9"
    // Leaving the duration edit with 12 checks it against the range for the page's two seasons.
    f()->EditSeasonDurationExit(f()->SeasonEdits[1][1]);
    EXPECT_EQ(services.messages, std::vector<std::string>{"The duration of the season ranges from 1 to 11"});
}

TEST_F(OutputGroupsTest, TheGroupKeepsItsTimeFrameThroughAnInputOpenedOrSavedAfterGo) {
    const std::string res = OpenResult("annual_no_drains");  // ten years of one season
    Go(5);
    f()->ViewGraph_Button->click();
    // The graph of the Go(5) group, kept as the reference picture.
    const QImage drawn = f()->GraphPicture;
    ASSERT_FALSE(drawn.isNull());
    // Back to the Output tab, save the group under the given name and draw its graph again.
    auto saveGroupAndGraph = [&](const std::string& name) {
        f()->PageControl1->setCurrentWidget(f()->Output_TabSheet);
        SaveGroupAs(Data(name));
        f()->ViewGraph_Button->click();
    };

    // An input file of four seasons opened on the Input tab.
    f()->PageControl1->setCurrentWidget(f()->Input_TabSheet);
    OpenInput(Example("four_seasons_99_years.inp"));
    // Ns is now 4, yet the saved group keeps its one season: 11 rows plus 7 lines, the result's
    // name first, one 12.0-month season last.
    ASSERT_EQ(DataMod.Ns, 4);
    saveGroupAndGraph("after_open.prn");
    const std::vector<std::string> lines = FileLines(Data("after_open.prn"));
    ASSERT_EQ(lines.size(), 11u + 7u);
    EXPECT_EQ(lines.front(), "\"Data from: " + res + "\"");
    EXPECT_EQ(lines.back(), " 12.0  months");
    EXPECT_TRUE(f()->GraphPicture == drawn);  // eleven annual values, the result file's name in the footer

    // An input file of two seasons saved, the run declined.
    f()->PageControl1->setCurrentWidget(f()->Input_TabSheet);
    OpenInput(Example("two_seasons_drains_reuse.inp"));
    services.Answer({false});
    SaveRun(Data("declined"));
    // The declined run still saves the input as .INP and sets Ns to 2; the group saved afterwards
    // matches the earlier file byte for byte, and so does the graph.
    ASSERT_TRUE(Exists(Data("declined.INP")));
    ASSERT_EQ(DataMod.Ns, 2);
    saveGroupAndGraph("after_save.prn");
    EXPECT_EQ(Bytes(Data("after_save.prn")), Bytes(Data("after_open.prn")));
    EXPECT_TRUE(f()->GraphPicture == drawn);

    // Reopened, the group file draws the same graph under its own name.
    dialogs.Choose(Data("after_save.prn"));
    f()->GroupOpen->trigger();
    // Reopened, the file gives GroupNs 1 and GroupNy 11 itself, and GroupFileName is the .prn.
    EXPECT_EQ(DataMod.GroupNs, 1);
    EXPECT_EQ(DataMod.GroupNy, 11);
    EXPECT_EQ(DataMod.GroupFileName, Data("after_save.prn"));
}

void Save(QWidget* widget, const char* name) { SaveShot(widget, name); }

TEST_F(OutputGroupsTest, PicturesOfThePanelAndATable) {
    OpenResult("saline_farmers_responses");
    f()->Group_Button->click();
    // processEvents lets the pending layout and paint events run before the screenshots.
    QApplication::processEvents();
    Save(f()->Panel1, "output_group_panel");
    Save(f(), "output_tab_group_panel");
    // Every caption fits its button: nothing is cut at the panel's edge.
    for (int n = 1; n <= 13; ++n) {
        QRadioButton* b = f()->RadioButtons[n];
        // sizeHint is the width the caption needs; no more than the button's width means no text
        // is cut.
        EXPECT_LE(b->sizeHint().width(), b->width()) << n;
    }
    f()->RadioButtons[1]->setChecked(true);
    f()->Go_Button->click();
    QApplication::processEvents();
    Save(f(), "output_tab_group_table");
    // The memo's viewport, holding the table, renders to an image that is not null.
    EXPECT_FALSE(f()->Output_Memo->viewport()->grab().toImage().isNull());
}

}  // namespace
