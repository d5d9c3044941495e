// The Graphics page: its layout, the show handler with and without a group,
// See graph (drawn, not made), Save graph (cancel, the dots rule, No to
// overwrite, the extension, the bitmap written) and Open graph (cancel, a
// missing file, bitmaps, JPEG in RGB and CMYK, pictures that cannot be
// read, one the user may not read), with the picture's pixels and the page's
// state after each.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <QFile>
#include <QImage>

#include "output/core/group_in_hand.h"
#include "platform/qt/graph_picture.h"
#include "tests/mainwindow/road_fixture.h"
#include "tests/output/hostile_jpeg.h"
#include "tests/support/libjpeg_pictures.h"
#include "tests/support/not_root.h"
#include "tests/support/screenshots.h"

namespace {

// An opaque QRgb value, compared with the pixels of the saved bitmap's frame.
constexpr QRgb kBlue = 0xff0000ff;

// Groups are written directly into DataMod and SeriesPresent instead of being read from a result
// file, and the helpers below wrap the buttons and actions the tests press.
class GraphicsPageTest : public RoadTest {
protected:
    // A group in hand as Go would leave it: key, titles, columns over `ny`
    // years of two seasons of six months, presence marked.
    void PutGroup(const std::string& key, int seriesCount, int ny, std::vector<std::pair<int, std::vector<double>>> columns) {
        // The key is stored as given; "Dw" also marks column 5 as present at the end of PutGroup.
        DataMod.GroupKey = key;
        DataMod.GroupTitle1 = "\"Title one of " + key + "\" ";
        DataMod.GroupTitle2 = "\"Title two\" ";
        // Both file names are run1.res, the name that the too-large refusal quotes.
        DataMod.FileName = Data("run1.res");
        DataMod.GroupFileName = Data("run1.res");
        DataMod.SeriesCount = seriesCount;
        DataMod.GroupNs = 2;
        DataMod.GroupNy = static_cast<std::uint8_t>(ny);
        // Seasons are counted from 1; both are six months long, unless a test sets them to 0
        // afterwards.
        DataMod.GroupTs[1] = 6;
        DataMod.GroupTs[2] = 6;
        // Each year has two rows, one for each season: ny = 3 gives 6 rows and ny = 2 gives 4.
        DataMod.RowCount = 2 * ny;
        // Every column is emptied and marked absent first, so nothing from a group put earlier
        // carries over.
        for (int i = 1; i <= kGroupColumns; ++i) {
            DataMod.Series[i].Clear();
            SeriesPresent[i] = false;
        }
        // Only columns 1 to seriesCount get RowCount entries; the other columns stay empty.
        for (int i = 1; i <= seriesCount; ++i) DataMod.Series[i].SetLength(DataMod.RowCount);
        for (auto& [i, values] : columns) {
            // resize pads a short list with zeros and cuts a long one to RowCount, so each column
            // matches the row count.
            values.resize(static_cast<std::size_t>(DataMod.RowCount), 0.0);
            DataMod.Series[i].Items() = values;
            // A column counts as present only if some value is above zero, so {0, 0, 0, 0} or {-1,
            // 0, -1, 0} leaves it absent; the no-data test depends on this.
            for (double v : values)
                if (v > 0) SeriesPresent[i] = true;
        }
        // Water-table depths are negative, so no value of a Dw column passes the rule above;
        // column 5 is marked present here.
        if (key == "Dw") SeriesPresent[5] = true;
    }
    // Columns 1 and 2 hold positive values over 3 years (6 rows), so both are present and the
    // graph is drawn.
    void PutSalinityGroup() { PutGroup("CrA", 7, 3, {{1, {1, 2, 4, 3, 5, 6}}, {2, {0.2, 0.3, 0.1, 0.4, 0.2, 0.3}}}); }

    void SeeGraph() { MainForm->ViewGraph_Button->click(); }
    void ShowGraphics() { MainForm->PageControl1->setCurrentWidget(MainForm->Graphics_TabSheet); }
    void ShowInput() { MainForm->PageControl1->setCurrentWidget(MainForm->Input_TabSheet); }
    void OpenGraph(const std::string& path) {
        dialogs.Choose(path);
        MainForm->GraphOpen->trigger();
    }
    // This returns a copy of the form's picture, which tests compare before and after an action.
    static QImage Picture() { return MainForm->GraphPicture; }
    // Screenshots are taken only when wanted; processEvents lets pending paints finish before the
    // capture.
    static void Look(const char* name) {
        if (!ShotsWanted()) return;
        QApplication::processEvents();
        SaveShot(MainForm, name);
    }
};

TEST_F(GraphicsPageTest, LayoutOfTheImageAndTheFiveButtons) {
    TMainForm* f = MainForm;
    EXPECT_FALSE(f->GraphSave->isEnabled());
    EXPECT_FALSE(f->SaveGraph_Button->isEnabled());
    ShowGraphics();  // a page gets its size when it is current
    // Pending events are processed so the page's layout is applied before the geometries are read.
    QApplication::processEvents();
    struct Button {
        QPushButton* button;
        const char* caption;
        const char* hint;
        QRect at;
    };
    // Captions and tooltips are compared exactly, including the trailing space in the Open graph
    // caption, together with each button's rectangle on the page.
    const Button buttons[] = {
        {f->GroupFileButton, "Group file", "Opens another existing *PRN file with selected data for graphics",
         {245, 454, 84, 25}},
        {f->OutputFileButton, "Output file", "Open another existing output file", {341, 454, 84, 25}},
        {f->ShowSymbolsButton, "Symbols", "Shows a list of output symbols", {437, 454, 84, 25}},
        {f->SaveGraph_Button, "Save graph", "Saves the graph as bitmap (*.BMP) file", {536, 454, 89, 25}},
        {f->SeeGraphButton, "Open graph ", "Opens a graph (*.BMP file) that was saved previously",
         {640, 454, 97, 25}},
    };
    for (const Button& b : buttons) {
        EXPECT_EQ(b.button->text().toStdString(), b.caption);
        EXPECT_EQ(b.button->toolTip().toStdString(), b.hint);
        EXPECT_EQ(b.button->geometry(), b.at) << b.caption;
        // On failure, the message prints the page's size next to the caption.
        EXPECT_TRUE(f->Graphics_TabSheet->rect().contains(b.button->geometry()))
            << b.caption << " on a page of " << f->Graphics_TabSheet->width() << " x " << f->Graphics_TabSheet->height();
    }
    // The image covers 747 x 447, the size of a drawn picture, and scales whatever picture it
    // holds to that area.
    EXPECT_EQ(f->GraphImage->geometry(), QRect(0, 0, 747, 447));
    EXPECT_TRUE(f->GraphImage->hasScaledContents());
    // SaltImage2 is the cartoon shown in place of the graph whenever no graph is shown.
    EXPECT_EQ(f->SaltImage2->geometry(), QRect(593, 264, 142, 168));
    // The actions: Save graph on Ctrl+R, Open graph on Ctrl+G with the File menu item's hint.
    EXPECT_EQ(f->GraphSave->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    EXPECT_EQ(f->GraphOpen->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
    EXPECT_EQ(f->GraphOpen->toolTip().toStdString(), "Open a graphis file");
}

TEST_F(GraphicsPageTest, ShownBeforeAnyGroupShowsTheCartoon) {
    ShowGraphics();
    // The page's show handler sets this text even when no group exists.
    EXPECT_EQ(MainForm->StatusText(),
              "Graphics presentations of output data can be seen and saved. Use \"Output file\" to open an output "
              "file and make graphs.");
    EXPECT_FALSE(MainForm->InputSave->isEnabled());
    EXPECT_TRUE(Shown(MainForm->SaltImage2));
    EXPECT_FALSE(Shown(MainForm->GraphImage));
    EXPECT_FALSE(MainForm->SaveGraph_Button->isEnabled());
    EXPECT_FALSE(MainForm->GraphSave->isEnabled());
    EXPECT_FALSE(MainForm->ShowSymbolsButton->isEnabled());
    Look("graphics_tab_empty");
}

TEST_F(GraphicsPageTest, SeeGraphDrawsAndBringsThePageForward) {
    // Putting the group, with no Go and no result file opened, is enough for See graph to draw.
    PutSalinityGroup();
    SeeGraph();
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(CurrentPage(), MainForm->Graphics_TabSheet);
    EXPECT_TRUE(MainForm->GroupReady);
    EXPECT_FALSE(MainForm->GraphNotMade);
    EXPECT_TRUE(Shown(MainForm->GraphImage));
    EXPECT_FALSE(Shown(MainForm->SaltImage2));
    EXPECT_TRUE(MainForm->GraphSave->isEnabled());
    EXPECT_TRUE(MainForm->SaveGraph_Button->isEnabled());
    EXPECT_TRUE(MainForm->ShowSymbolsButton->isEnabled());
    EXPECT_EQ(Picture().size(), QSize(747, 447));
    Look("graphics_tab_salinity");
    // The Symbols button shows the output symbols.
    MainForm->ShowSymbolsButton->click();
    // The Symbols button becomes usable only after a graph is drawn, and it opens
    // OutputSymbolsForm.
    EXPECT_TRUE(OutputSymbolsForm->isVisible());
}

TEST_F(GraphicsPageTest, NoDataLeavesThePicturePageAndSaveGraphAsTheyWere) {
    // First without any graph, then after one was drawn.
    MainForm->PageControl1->setCurrentWidget(MainForm->Output_TabSheet);
    // Column 6 holds only zeros, so no column is present and no graph is made.
    PutGroup("Zs", 6, 2, {{6, {0, 0, 0, 0}}});
    SeeGraph();
    EXPECT_EQ(services.messages, (std::vector<std::string>{"No data present. Graph is not made"}));
    EXPECT_EQ(CurrentPage(), MainForm->Output_TabSheet);
    EXPECT_FALSE(MainForm->GraphSave->isEnabled());
    // With no earlier graph, the picture stays null and Save graph stays disabled.
    EXPECT_TRUE(Picture().isNull());
    EXPECT_FALSE(MainForm->GraphNotMade);
    // GroupReady is set although nothing was drawn, while GraphNotMade stays false.
    EXPECT_TRUE(MainForm->GroupReady);

    PutSalinityGroup();
    SeeGraph();
    const QImage drawn = Picture();
    MainForm->PageControl1->setCurrentWidget(MainForm->Output_TabSheet);
    PutGroup("CrA", 7, 2, {{1, {-1, 0, -1, 0}}});
    SeeGraph();
    EXPECT_EQ(services.messages.size(), 2u);
    EXPECT_EQ(CurrentPage(), MainForm->Output_TabSheet);
    EXPECT_TRUE(MainForm->GraphSave->isEnabled());
    EXPECT_EQ(Picture(), drawn);
}

TEST_F(GraphicsPageTest, ValuesTooLargeToDrawAreRefusedWithTheFileAndTheReason) {
    PutSalinityGroup();
    SeeGraph();
    const QImage drawn = Picture();
    MainForm->PageControl1->setCurrentWidget(MainForm->Output_TabSheet);
    services.messages.clear();
    // A group file may hold any number; pixels a billion off the picture are refused.
    PutGroup("Zs", 6, 2, {{6, {1e300, 1, 2, 3}}});
    // A copy of the series is kept to show that the refusal leaves the group unchanged.
    const DataSetVar before = DataMod.Series;
    SeeGraph();
    // 1e300 appears as 1E300, and the bounds quoted are the limits of a 32-bit signed integer.
    EXPECT_EQ(services.messages,
              (std::vector<std::string>{"The graph of \"" + Data("run1.res") +
                                        "\" is not made: its values reach 1E300, beyond what its value axis can hold: "
                                        "the axis, which ends a tenth above the largest value, runs between whole "
                                        "numbers from -2147483648 to 2147483647. The values can be read in the "
                                        "group's table."}));
    EXPECT_EQ(CurrentPage(), MainForm->Output_TabSheet);
    EXPECT_EQ(Picture(), drawn);
    EXPECT_TRUE(MainForm->GraphSave->isEnabled());
    EXPECT_TRUE(DataMod.Series == before);
    EXPECT_FALSE(MainForm->GraphNotMade);
}

TEST_F(GraphicsPageTest, TheSameGroupDrawnTwiceGivesIdenticalBitmapsAndTheGroupStays) {
    // The values -1 mixed with small positive values, and later durations of 0, are the cases the
    // drawing must handle without changing the group.
    PutGroup("CrA", 7, 3, {{1, {0.002, -1, 0.004, 0.003, -1, 0.001}}, {2, {1, -1, 2, 3, 2, 1}}});
    // Both season durations are set to 0 after PutGroup, which had set them to 6.
    DataMod.GroupTs[1] = 0;
    DataMod.GroupTs[2] = 0;
    const DataSetVar before = DataMod.Series;
    SeeGraph();
    SaveGraphAs(Data("first.bmp"));
    EXPECT_TRUE(DataMod.Series == before);
    // The durations of 0 are filled in in the group's time frame, as the drawing uses them.
    EXPECT_EQ(DataMod.GroupTs[1], 6.0);
    SeeGraph();
    SaveGraphAs(Data("second.bmp"));
    EXPECT_TRUE(DataMod.Series == before);
    ASSERT_TRUE(Exists(Data("first.bmp")));
    // Two drawings of the same group give identical files, so nothing carried between drawings
    // changes the picture.
    EXPECT_EQ(Bytes(Data("first.bmp")), Bytes(Data("second.bmp")));
}

TEST_F(GraphicsPageTest, SavedBitmapShowsTheFrameAndTheSeasonColours) {
    // Four negative depths over two years; the comment further down gives the value axis as
    // running from 0 to -3.
    PutGroup("Dw", 6, 2, {{5, {-1, -2, -1.5, -2.5}}});
    SeeGraph();
    Look("graphics_tab_water_table");
    SaveGraphAs(Data("dw.bmp"));
    const std::string bytes = Bytes(Data("dw.bmp"));
    // A bitmap has at least 54 bytes of headers (14 for the file and 40 for the info header); byte
    // 28 is the bits-per-pixel field.
    ASSERT_GT(bytes.size(), 54u);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    EXPECT_EQ(static_cast<unsigned char>(bytes[28]), 24);  // bits a pixel
    QImage saved;
    ASSERT_TRUE(saved.load(QString::fromStdString(Data("dw.bmp")), "BMP"));
    ASSERT_EQ(saved.size(), QSize(747, 447));
    // The frame: the time axis from x = 70 to 669, the value axis up from 374 to 71.
    for (int x : {70, 300, 669}) EXPECT_EQ(saved.pixel(x, 370), kBlue) << x;
    EXPECT_NE(saved.pixel(671, 370), kBlue);
    for (int y : {374, 200, 71}) EXPECT_EQ(saved.pixel(70, y), kBlue) << y;
    // y = 69 is just above the value axis's top at 71, so the frame must not reach it.
    EXPECT_NE(saved.pixel(70, 69), kBlue);
    // The axis 0 to -3: row 1 (season 2, silver) from x = 220, row 2 (season 1, olive) from 370.
    EXPECT_EQ(saved.pixel(300, 100), qRgb(192, 192, 192));
    EXPECT_EQ(saved.pixel(450, 100), qRgb(128, 128, 0));
    // A point above the plot area stays white.
    EXPECT_EQ(saved.pixel(300, 20), qRgb(255, 255, 255));
}

TEST_F(GraphicsPageTest, SaveGraphCancelledOrWithNothingDrawn) {
    // Nothing drawn: refused without a dialog.
    MainForm->GraphSave_Execute();
    EXPECT_EQ(Last(services.messages), "The graph was not saved");
    EXPECT_TRUE(dialogs.requests.empty());
    PutSalinityGroup();
    SeeGraph();
    const std::string name = DataMod.FileName;
    // The next dialog request returns a cancel, so no file is chosen.
    dialogs.Cancel();
    MainForm->GraphSave->trigger();
    EXPECT_EQ(Last(services.messages), "The graph was not saved");
    // Cancelling leaves DataMod.FileName as it was; the save never writes its own name there.
    EXPECT_EQ(DataMod.FileName, name);
    ASSERT_EQ(dialogs.requests.size(), 1u);
    // The filter uses the "description|pattern" form, and the default extension is given without
    // its dot.
    EXPECT_EQ(dialogs.requests[0].filter, "Image files (*.bmp)|*.bmp");
    EXPECT_EQ(dialogs.requests[0].defaultExt, "bmp");
    EXPECT_EQ(dialogs.requests[0].kind, FileDialogKind::Save);
}

TEST_F(GraphicsPageTest, SaveGraphRefusesTwoDotsAndAsksAgain) {
    PutSalinityGroup();
    SeeGraph();
    const std::string name = DataMod.FileName;
    std::filesystem::create_directory(Data("dir.v1"));
    // Two choices are queued: the first name, with two dots, is refused and the dialog is shown
    // again, which takes the second.
    dialogs.Choose(Data("graph.old.bmp"));
    // Only the file name's dots are counted, so the dot in dir.v1 passes.
    dialogs.Choose(Data("dir.v1/graph.bmp"));  // a dot in the folder is fine
    MainForm->GraphSave->trigger();
    EXPECT_EQ(services.messages,
              (std::vector<std::string>{
                  "The number of dots (.) in the file name should not be greater than 1. Please adjust.",
                  "The graph was saved in  " + Data("dir.v1/graph.bmp")}));
    EXPECT_FALSE(Exists(Data("graph.old.bmp")));
    EXPECT_TRUE(Exists(Data("dir.v1/graph.bmp")));
    EXPECT_EQ(DataMod.FileName, name);
}

TEST_F(GraphicsPageTest, SaveGraphOverAnExistingFile) {
    PutSalinityGroup();
    SeeGraph();
    const std::string name = DataMod.FileName;
    // An existing file with known contents shows whether answering No left it untouched.
    std::ofstream(Data("g.bmp")) << "old";
    services.Answer({false});
    SaveGraphAs(Data("g.bmp"));
    // Each question asked is recorded, so this shows that exactly one confirmation was asked.
    EXPECT_EQ(services.questions, (std::vector<std::string>{"The file already exists, overwrite?"}));
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(Bytes(Data("g.bmp")), "old");
    EXPECT_EQ(DataMod.FileName, name);
    services.Answer({true});
    SaveGraphAs(Data("g.bmp"));
    EXPECT_EQ(Last(services.messages), "The graph was saved in  " + Data("g.bmp"));
    EXPECT_EQ(Bytes(Data("g.bmp")).substr(0, 2), "BM");
}

TEST_F(GraphicsPageTest, SaveGraphAlwaysWritesABitmapName) {
    PutSalinityGroup();
    SeeGraph();
    // The chosen .jpg name is replaced with .bmp; no file with the chosen name is created.
    SaveGraphAs(Data("picture.jpg"));
    EXPECT_FALSE(Exists(Data("picture.jpg")));
    EXPECT_EQ(Bytes(Data("picture.bmp")).substr(0, 2), "BM");
    EXPECT_EQ(Last(services.messages), "The graph was saved in  " + Data("picture.bmp"));
}

TEST_F(GraphicsPageTest, SaveGraphIntoAFolderThatIsMissingSaysWhy) {
    PutSalinityGroup();
    SeeGraph();
    const std::string name = DataMod.FileName;
    // The folder does not exist, so the write fails and the message gives the system's reason.
    SaveGraphAs(Data("no-such-folder/g.bmp"));
    EXPECT_EQ(Last(services.messages),
              "The graph could not be saved in \"" + Data("no-such-folder/g.bmp") + "\": file not found.");
    EXPECT_EQ(DataMod.FileName, name);
}

TEST_F(GraphicsPageTest, ASavedGraphOpensAsTheSamePicture) {
    PutSalinityGroup();
    SeeGraph();
    const QImage drawn = Picture();
    SaveGraphAs(Data("round.bmp"));
    ShowInput();
    // A different group is drawn, so the picture differs from the saved one before it is opened.
    PutGroup("Kr", 5, 2, {{5, {4, 4, 4, 4}}});
    SeeGraph();
    ASSERT_NE(Picture(), drawn);
    const std::string name = DataMod.FileName;
    OpenGraph(Data("round.bmp"));
    // Both pictures are converted to RGB32 before comparing, because the loaded 24-bit bitmap may
    // have a different QImage format from the drawn picture.
    EXPECT_EQ(Picture().convertToFormat(QImage::Format_RGB32), drawn.convertToFormat(QImage::Format_RGB32));
    // Opening a picture leaves DataMod.FileName as it was.
    EXPECT_EQ(DataMod.FileName, name);
    EXPECT_EQ(CurrentPage(), MainForm->Graphics_TabSheet);
    EXPECT_TRUE(Shown(MainForm->GraphImage));
}

TEST_F(GraphicsPageTest, OpenGraphRightAfterStartUpShowsThePicture) {
    PutSalinityGroup();
    SeeGraph();
    SaveGraphAs(Data("start.bmp"));
    const QImage drawn = Picture();
    // Rebuilding the windows makes the form start as it does at start-up, with no group and no
    // drawn graph.
    DestroyApplicationWindows();
    CreateApplicationWindows();
    ShowMainWindow();
    OpenGraph(Data("start.bmp"));
    EXPECT_EQ(CurrentPage(), MainForm->Graphics_TabSheet);
    EXPECT_TRUE(Shown(MainForm->GraphImage));
    EXPECT_FALSE(Shown(MainForm->SaltImage2));
    // Save graph stays disabled for an opened picture: only a drawn graph can be saved.
    EXPECT_FALSE(MainForm->SaveGraph_Button->isEnabled());
    EXPECT_EQ(Picture().convertToFormat(QImage::Format_RGB32), drawn.convertToFormat(QImage::Format_RGB32));
    // It stays when the user leaves the tab and comes back.
    ShowInput();
    ShowGraphics();
    EXPECT_TRUE(Shown(MainForm->GraphImage));
    EXPECT_FALSE(Shown(MainForm->SaltImage2));
    Look("graphics_tab_opened");
}

TEST_F(GraphicsPageTest, OpenGraphCancelledOrMissing) {
    dialogs.Cancel();
    MainForm->GraphOpen->trigger();
    EXPECT_EQ(Last(services.messages), "No image file was selected");
    // A missing file gets its own message, and no picture is set.
    OpenGraph(Data("nothing.bmp"));
    EXPECT_EQ(Last(services.messages), "File does not exist, please select another one,");
    EXPECT_TRUE(Picture().isNull());
    // requests[0] is the cancelled request; its filter lists only .bmp, although JPEG pictures
    // open as well.
    EXPECT_EQ(dialogs.requests[0].filter, "Image files (*.bmp)|*.bmp");
    EXPECT_EQ(dialogs.requests[0].kind, FileDialogKind::Open);
}

TEST_F(GraphicsPageTest, AJpegPictureOpensWhateverTheCaseOfItsExtensionOrItsColours) {
    // A JPEG from the resources is copied under an upper-case extension; two generated ones use
    // CMYK and YCCK colours, with other mixings of case.
    ASSERT_TRUE(QFile::copy(QStringLiteral(":/korvane/water_balance.jpg"), QString::fromStdString(Data("fig.JPEG"))));
    std::ofstream(Data("cmyk.jpg"), std::ios::binary) << InkPatchesJpeg(JCS_CMYK, true);
    std::ofstream(Data("ycck.Jpg"), std::ios::binary) << InkPatchesJpeg(JCS_YCCK, true);
    struct Case {
        const char* file;
        bool inks;  // the patches of known inks, checked colour by colour
    };
    for (const Case& c : {Case{"fig.JPEG", false}, Case{"cmyk.jpg", true}, Case{"ycck.Jpg", true}}) {
        SCOPED_TRACE(c.file);
        ShowInput();
        OpenGraph(Data(c.file));
        EXPECT_TRUE(services.messages.empty()) << Last(services.messages);
        ASSERT_FALSE(Picture().isNull());
        // An opened picture keeps its own size instead of the graph's 747 x 447.
        EXPECT_NE(Picture().size(), QSize(747, 447));
        EXPECT_EQ(CurrentPage(), MainForm->Graphics_TabSheet);
        if (!c.inks) {
            Look("graphics_tab_jpeg");
            continue;
        }
        for (std::size_t i = 0; i < InkPatches().size(); ++i) {
            const InkPatch& p = InkPatches()[i];
            SCOPED_TRACE(p.name);
            // Each ink patch is sampled at its centre; the tolerance of 12 per channel allows for
            // JPEG loss and colour conversion.
            const QColor got = Picture().pixelColor(InkPicturePatchCentre(i), kInkPatchHeight / 2);
            EXPECT_NEAR(got.red(), p.r, 12);
            EXPECT_NEAR(got.green(), p.g, 12);
            EXPECT_NEAR(got.blue(), p.b, 12);
        }
    }
    // A graph drawn afterwards is a fresh bitmap of the graph's size.
    PutSalinityGroup();
    SeeGraph();
    // Drawing after an opened picture gives a new bitmap at the graph's size again.
    EXPECT_EQ(Picture().size(), QSize(747, 447));
}

TEST_F(GraphicsPageTest, PicturesThatCannotBeReadLeaveThePictureHeld) {
    PutSalinityGroup();
    SeeGraph();
    const QImage drawn = Picture();
    // The three bad files are text under a .bmp name, an unknown extension, and a JPEG that ends
    // after its first bytes.
    std::ofstream(Data("text.bmp")) << "this is no bitmap\r\n";
    std::ofstream(Data("picture.xyz")) << "x";
    OpenGraph(Data("text.bmp"));
    EXPECT_EQ(Last(services.messages),
              "The picture \"" + Data("text.bmp") + "\" could not be opened: bitmap image is not valid."
              " The pictures that open are Windows bitmaps (.bmp) and JPEG pictures (.jpg, .jpeg).");
    EXPECT_EQ(Picture(), drawn);
    OpenGraph(Data("picture.xyz"));
    EXPECT_EQ(Last(services.messages), "The picture \"" + Data("picture.xyz") +
                                           "\" could not be opened: unknown picture file extension (.xyz)."
                                           " The pictures that open are Windows bitmaps (.bmp) and JPEG pictures (.jpg, .jpeg).");
    EXPECT_EQ(Picture(), drawn);
    std::ofstream(Data("broken.jpg")) << "\xff\xd8\xff";
    // Only the start of the message is fixed, because the reason comes from reading the broken
    // data.
    OpenGraph(Data("broken.jpg"));
    // Read as a bitmap's failure reads.
    EXPECT_EQ(Last(services.messages).rfind("The picture \"" + Data("broken.jpg") + "\" could not be opened: ", 0), 0u)
        << Last(services.messages);
    EXPECT_EQ(Picture(), drawn);
    // After any failed open, GraphPictureOpened stays false and the drawn picture stays.
    EXPECT_FALSE(MainForm->GraphPictureOpened);
}

// A picture that is there but that the user may not read: the system's
// cause, not a missing file, and the picture held stays.
TEST_F(GraphicsPageTest, APictureTheUserMayNotReadIsSaidToBeDeniedAndThePictureHeldStays) {
    PutSalinityGroup();
    SeeGraph();
    const QImage drawn = Picture();
    std::string error;
    // The bitmap is written directly with SaveGraphBitmap, so no dialog or message is involved.
    ASSERT_TRUE(SaveGraphBitmap(drawn, Data("closed.bmp"), error)) << error;
    namespace fs = std::filesystem;
    // With no permission bits set, only a user who is not root is stopped from reading it.
    fs::permissions(Data("closed.bmp"), fs::perms::none);
    // The folders on the way stay open to the other user, as a user's own are to them.
    AsAUserWhoIsNotRoot::OpenToOthers(start.Path());
    {
        // The open happens inside this block while user exists; Holds() has to confirm that
        // permissions apply to this user, or the test stops.
        const AsAUserWhoIsNotRoot user;
        ASSERT_TRUE(user.Holds()) << "this test cannot act as a user whom permissions hold";
        OpenGraph(Data("closed.bmp"));
    }
    EXPECT_EQ(Last(services.messages),
              "The picture \"" + Data("closed.bmp") + "\" could not be opened: access denied.");
    EXPECT_EQ(Picture(), drawn);
    EXPECT_FALSE(MainForm->GraphPictureOpened);
}

TEST_F(GraphicsPageTest, AJpegDeclaringAHugePictureIsRefusedAndThePictureHeldStays) {
    PutSalinityGroup();
    SeeGraph();
    const QImage drawn = Picture();
    QFile figure(QStringLiteral(":/korvane/water_balance.jpg"));
    ASSERT_TRUE(figure.open(QIODevice::ReadOnly));
    const QByteArray bytes = figure.readAll();
    // JpegDeclaring rewrites the real figure so its header declares 30000 x 30000 pixels; an empty
    // result means no such file could be made.
    const std::string hostile = JpegDeclaring(std::string(bytes.constData(), bytes.size()), 30000, 30000);
    ASSERT_FALSE(hostile.empty());
    std::ofstream(Data("huge.jpg"), std::ios::binary) << hostile;
    OpenGraph(Data("huge.jpg"));
    // The refusal gives the declared size and the limit of 10000 pixels a side.
    EXPECT_EQ(Last(services.messages), "The picture \"" + Data("huge.jpg") +
                                           "\" could not be opened: its header declares 30000 x 30000 pixels, more "
                                           "than 10000 pixels a side.");
    EXPECT_EQ(Picture(), drawn);
    EXPECT_FALSE(MainForm->GraphPictureOpened);
}

TEST_F(GraphicsPageTest, ABitmapCutShortLeavesThePictureAndThePageAsTheyWere) {
    PutSalinityGroup();
    SeeGraph();
    SaveGraphAs(Data("whole.bmp"));
    const QImage drawn = Picture();
    const std::string whole = Bytes(Data("whole.bmp"));
    // A 747-pixel row of 24 bits is 2241 bytes, padded to 2244; 2244 x 447 = 1003068 bytes, plus
    // 54 header bytes, gives 1003122.
    ASSERT_EQ(whole.size(), 1003122u);
    ShowInput();
    // The cut points are about half the pixel data, a small part of it, and 60 bytes, just past
    // the 54 header bytes.
    for (std::size_t keep : {500000u, 2000u, 60u}) {
        SCOPED_TRACE(keep);
        const std::string cut = Data("cut" + std::to_string(keep) + ".bmp");
        std::ofstream(cut, std::ios::binary) << whole.substr(0, keep);
        services.messages.clear();
        OpenGraph(cut);
        // Each cut file gives exactly one message, because messages are cleared before each open.
        ASSERT_EQ(services.messages.size(), 1u);
        EXPECT_EQ(services.messages[0].rfind("The picture \"" + cut + "\" could not be opened: bitmap image is cut "
                                             "short, its pixel data hold ",
                                             0),
                  0u)
            << services.messages[0];
        EXPECT_EQ(services.messages[0].back(), '.');
        EXPECT_EQ(Picture(), drawn);
        EXPECT_FALSE(MainForm->GraphPictureOpened);
        // A failed open does not bring the Graphics page forward, so Input stays current.
        EXPECT_EQ(CurrentPage(), MainForm->Input_TabSheet);
    }
}

TEST_F(GraphicsPageTest, UpperCaseBitmapExtensionOpens) {
    PutSalinityGroup();
    SeeGraph();
    // The picture is written through QImage under an upper-case .BMP name, so the extension check
    // must ignore case.
    ASSERT_TRUE(MainForm->GraphPicture.save(QString::fromStdString(Data("UPPER.BMP")), "BMP"));
    ShowInput();
    OpenGraph(Data("UPPER.BMP"));
    EXPECT_TRUE(services.messages.empty()) << Last(services.messages);
    EXPECT_TRUE(MainForm->GraphPictureOpened);
}

TEST_F(GraphicsPageTest, ADrawnGraphIsHiddenAfterTheOutputPageClearedTheGroup) {
    PutSalinityGroup();
    SeeGraph();
    MainForm->PageControl1->setCurrentWidget(MainForm->Output_TabSheet);  // clears GroupReady
    ShowGraphics();
    EXPECT_FALSE(Shown(MainForm->GraphImage));
    EXPECT_TRUE(Shown(MainForm->SaltImage2));
    // Once the Output page has cleared the group, the drawn graph can no longer be saved.
    EXPECT_FALSE(MainForm->GraphSave->isEnabled());
    EXPECT_FALSE(MainForm->SaveGraph_Button->isEnabled());
    // Ctrl+R does nothing then.
    MainForm->GraphSave->trigger();
    // The disabled action ignores trigger, so no save dialog is requested.
    EXPECT_TRUE(dialogs.requests.empty());
}

}  // namespace
