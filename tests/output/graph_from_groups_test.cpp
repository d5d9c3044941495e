// See graph on groups the Output page extracted or opened: the picture of
// the window is the picture of korvane-graph, the group in hand is the same
// before and after, and a group file draws at once.
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "output/core/graph_drawing.h"
#include "output/core/graph_group.h"
#include "output/core/group_in_hand.h"
#include "platform/core/decimal_separator.h"
#include "platform/qt/image_canvas.h"
#include "tests/mainwindow/road_fixture.h"
#include "tests/support/held_process.h"
#include "tests/output/wide_value_group.h"
#include "tests/support/screenshots.h"

namespace {

using GraphFromGroupsTest = RoadTest;

// Each parameter is an output category number; the test passes it to Go in the window and, when
// the tool is built in, to the tool's --category option on the same result file.
class WindowAndTool : public GraphFromGroupsTest, public ::testing::WithParamInterface<int> {};

// The window and the tool draw the same category of the same result file, so their saved bitmaps
// are expected to be equal byte for byte.
TEST_P(WindowAndTool, SeeGraphDrawsWhatTheToolDraws) {
    const int n = GetParam();
    const std::string res = OpenResult("year_by_year");
    Go(n);
    MainForm->ViewGraph_Button->click();
    // Any message here means the graph was not drawn, so the last one is printed to show why.
    ASSERT_TRUE(services.messages.empty()) << Last(services.messages);
    ASSERT_EQ(CurrentPage(), MainForm->Graphics_TabSheet);
    SaveGraphAs(Data("window.bmp"));
    ASSERT_TRUE(Exists(Data("window.bmp")));
#ifdef KORVANE_GRAPH_TOOL
    ProgramStart start;
    start.arguments = {KORVANE_GRAPH_TOOL, "--category", std::to_string(n), res, Data("tool.bmp")};
    HeldProcess tool(start);
    const int rc = tool.Wait("korvane-graph --category " + std::to_string(n) + " to end");
    // rc is a wait status: -1 means the wait itself failed, and WIFEXITED rules out a tool ended
    // by a signal before its exit code of 0 is read.
    ASSERT_TRUE(rc != -1 && WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << rc;
    EXPECT_EQ(Bytes(Data("window.bmp")), Bytes(Data("tool.bmp")));
#endif
}

// Each category gets a test name such as category_5, so a failing case can be named in the test
// list.
INSTANTIATE_TEST_SUITE_P(Graphs, WindowAndTool, ::testing::Values(1, 2, 5, 8, 9, 10, 11, 12),
                         [](const auto& info) { return "category_" + std::to_string(info.param); });

using WideLabelsWindowAndTool = GraphFromGroupsTest;

// Value labels wider than the room left of the axis: each is drawn whole
// inside the picture and reads as its tick's value; the window's bitmap is
// the tool's.
TEST_F(WideLabelsWindowAndTool, EveryLabelIsShownWhole) {
    // The temporary stream is flushed and closed at the end of the statement, so the file is whole
    // before the dialog hands it to Group file.
    std::ofstream(Data("zs.prn"), std::ios::binary) << WideValueGroupFile();
    dialogs.Choose(Data("zs.prn"));
    MainForm->GroupOpen->trigger();
    MainForm->ViewGraph_Button->click();
    ASSERT_TRUE(services.messages.empty()) << Last(services.messages);
    ASSERT_EQ(CurrentPage(), MainForm->Graphics_TabSheet);
    SaveShot(MainForm, "graphics_tab_wide_labels");

    // The group in hand is drawn again off screen, at the graph's size and with the same decimal
    // separator, so that the label positions are recorded in placed; the window's picture does not
    // keep them.
    GraphGroup g = CopyGroupInHand(DataMod, SeriesPresent);
    ImageCanvas canvas(kGraphWidth, kGraphHeight);
    GraphScaling s;
    GraphTexts placed;
    ASSERT_TRUE(DrawGraphPicture(g, s, canvas, DecimalSeparator(), &placed));
    ASSERT_EQ(placed.valueLabels.size(), static_cast<std::size_t>(kWideValueLabelCount));
    for (int k = 0; k < kWideValueLabelCount; ++k) {
        const PlacedText& label = placed.valueLabels[static_cast<std::size_t>(k)];
        SCOPED_TRACE(label.text);
        EXPECT_GE(label.x, 0);
        // 64 is the x at which labels end, 6 pixels left of the value axis at x = 70, so no label
        // may reach past it.
        EXPECT_LE(label.x + label.width, 64);
        std::size_t used = 0;
        // Every character must be used by stod, so a label that was cut or padded fails even when
        // its leading digits give the right value.
        EXPECT_EQ(std::stod(label.text, &used), WideValueLabel(k));
        EXPECT_EQ(used, label.text.size());
    }
#ifdef KORVANE_GRAPH_TOOL
    SaveGraphAs(Data("window.bmp"));
    ProgramStart start;
    start.arguments = {KORVANE_GRAPH_TOOL, Data("zs.prn"), Data("tool.bmp")};
    HeldProcess tool(start);
    const int rc = tool.Wait("korvane-graph on the group file to end");
    ASSERT_TRUE(rc != -1 && WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << rc;
    EXPECT_EQ(Bytes(Data("window.bmp")), Bytes(Data("tool.bmp")));
#endif
}

// Each case supplies the text of a group file, a name for the test and the value labels expected
// in order.
class WideGroupFiles : public GraphFromGroupsTest, public ::testing::WithParamInterface<WideFileCase> {};

// The form of a label: "F" and its decimals, or "E" and its mantissa decimals.
std::string FormOf(const std::string& label) {
    // For "1.25E+03", e = 4 and point = 1, so decimals = 4 - 1 - 1 = 2 and the form is "E2"; for
    // "12,5", end = 4 and point = 2, giving "F1"; "300" gives "F0".
    const std::size_t e = label.find('E');
    // A comma counts as the point, so either decimal separator gives the same form.
    const std::size_t point = label.find_first_of(".,");
    const std::size_t end = e == std::string::npos ? label.size() : e;
    const std::size_t decimals = point == std::string::npos ? 0 : end - point - 1;
    std::string form(1, e == std::string::npos ? 'F' : 'E');
    form += std::to_string(decimals);
    return form;
}

// Group file, then See graph, in the graph's own face: the labels of an axis
// in one form (a zero aside), each ending 6 pixels left of the axis, none
// reaching the ticks or starting left of the picture; the window's bitmap is
// the tool's.
TEST_P(WideGroupFiles, LabelsOfOneFormEndLeftOfTheAxis) {
    const WideFileCase& c = GetParam();
    std::ofstream(Data("wide.prn"), std::ios::binary) << c.file();
    dialogs.Choose(Data("wide.prn"));
    MainForm->GroupOpen->trigger();
    MainForm->ViewGraph_Button->click();
    ASSERT_TRUE(services.messages.empty()) << Last(services.messages);
    ASSERT_EQ(CurrentPage(), MainForm->Graphics_TabSheet);
    SaveShot(MainForm->GraphImage, "graph");

    GraphGroup g = CopyGroupInHand(DataMod, SeriesPresent);
    ImageCanvas canvas(kGraphWidth, kGraphHeight);
    GraphScaling s;
    GraphTexts placed;
    ASSERT_TRUE(DrawGraphPicture(g, s, canvas, DecimalSeparator(), &placed));
    std::vector<std::string> texts;
    std::set<std::string> forms;
    for (const PlacedText& label : placed.valueLabels) {
        SCOPED_TRACE(label.text);
        texts.push_back(label.text);
        // A zero is let through in whatever form it has, so it is left out of the set of forms.
        if (label.text != "0") forms.insert(FormOf(label.text));
        EXPECT_GE(label.x, 0);
        // Unlike the test above, every label must end exactly at 64, which makes the labels
        // right-aligned against the axis.
        EXPECT_EQ(label.x + label.width, 64);
        // The width must match what the canvas measures for the text, so the alignment is checked
        // against the real text width and not only the width that was recorded.
        EXPECT_EQ(label.width, canvas.TextWidth(label.text));
    }
    EXPECT_EQ(texts, c.labels);
    // One form for all labels other than zero, for example all "F1" or all "E2".
    EXPECT_EQ(forms.size(), 1u);
#ifdef KORVANE_GRAPH_TOOL
    SaveGraphAs(Data("window.bmp"));
    ProgramStart start;
    start.arguments = {KORVANE_GRAPH_TOOL, Data("wide.prn"), Data("tool.bmp")};
    HeldProcess tool(start);
    const int rc = tool.Wait("korvane-graph on the group file to end");
    ASSERT_TRUE(rc != -1 && WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << rc;
    EXPECT_EQ(Bytes(Data("window.bmp")), Bytes(Data("tool.bmp")));
#endif
}

// The cases come from WideFileCases(), and each test is named after its case's name field.
INSTANTIATE_TEST_SUITE_P(Graph, WideGroupFiles, ::testing::ValuesIn(WideFileCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Salt storage reaching 2 billion: refused before anything is drawn, in the
// window after Group file and in the tool, with the file and the reason.
TEST_F(GraphFromGroupsTest, AGroupPastWhatTheGraphCanDrawIsRefused) {
    // A category 1 graph is drawn first, so there is a picture that the refused group must leave
    // in place.
    OpenResult("year_by_year");
    Go(1);
    MainForm->ViewGraph_Button->click();
    const QImage drawn = MainForm->GraphPicture;
    std::ofstream(Data("zs.prn"), std::ios::binary) << TooLargeSaltGroupFile();
    dialogs.Choose(Data("zs.prn"));
    MainForm->GroupOpen->trigger();
    // Opening a group file goes to the Output page without drawing anything.
    ASSERT_EQ(CurrentPage(), MainForm->Output_TabSheet);
    // Earlier messages are cleared, so the refusal must be the only message.
    services.messages.clear();
    MainForm->ViewGraph_Button->click();
    const std::string message = TooLargeSaltMessage(Data("zs.prn"));
    EXPECT_EQ(services.messages, (std::vector<std::string>{message}));
    EXPECT_EQ(CurrentPage(), MainForm->Output_TabSheet);
    EXPECT_EQ(MainForm->GraphPicture, drawn);
    // The refusal does not set GraphNotMade, so it is kept apart from the "not made" path.
    EXPECT_FALSE(MainForm->GraphNotMade);
#ifdef KORVANE_GRAPH_TOOL
    ProgramStart start;
    start.arguments = {KORVANE_GRAPH_TOOL, Data("zs.prn"), Data("zs.bmp")};
    // The tool's error stream goes to tool.err, which must hold exactly the window's message
    // followed by one newline.
    start.errFile = Data("tool.err");
    HeldProcess tool(start);
    const int rc = tool.Wait("korvane-graph on the group file to end");
    ASSERT_TRUE(rc != -1 && WIFEXITED(rc)) << rc;
    EXPECT_EQ(WEXITSTATUS(rc), 1);
    EXPECT_EQ(Bytes(Data("tool.err")), message + "\n");
    EXPECT_FALSE(Exists(Data("zs.bmp")));
#endif
}

TEST_F(GraphFromGroupsTest, SeeGraphLeavesTheGroupInHandAsItWas) {
    OpenResult("year_by_year");
    Go(6);  // percolation: every column gets the factor 10
    // The group is saved before any drawing, so a later save can be compared byte for byte.
    SaveGroupAs(Data("before.prn"));
    const DataSetVar before = DataMod.Series;
    MainForm->ViewGraph_Button->click();
    // Drawing twice means a drawing that scaled the columns in place would show up, either in the
    // series or in the second saved file.
    MainForm->ViewGraph_Button->click();
    EXPECT_TRUE(DataMod.Series == before);
    SaveGroupAs(Data("after.prn"));
    EXPECT_EQ(Bytes(Data("before.prn")), Bytes(Data("after.prn")));
}

TEST_F(GraphFromGroupsTest, AGroupFileDrawsAtOnce) {
    OpenResult("year_by_year");
    Go(5);
    SaveGroupAs(Data("dw.prn"));
    // Starting from the Input page checks that Group file itself brings the Output page forward.
    MainForm->PageControl1->setCurrentWidget(MainForm->Input_TabSheet);
    dialogs.Choose(Data("dw.prn"));
    MainForm->GroupOpen->trigger();
    ASSERT_EQ(CurrentPage(), MainForm->Output_TabSheet);
    // GroupReady is still false after the file is opened; See graph sets it when it draws.
    EXPECT_FALSE(MainForm->GroupReady);
    services.messages.clear();
    MainForm->ViewGraph_Button->click();
    EXPECT_TRUE(services.messages.empty()) << Last(services.messages);
    EXPECT_EQ(CurrentPage(), MainForm->Graphics_TabSheet);
    EXPECT_TRUE(MainForm->GroupReady);
    EXPECT_TRUE(Shown(MainForm->GraphImage));
    EXPECT_TRUE(MainForm->SaveGraph_Button->isEnabled());
    SaveShot(MainForm, "graphics_tab_group_file");
}

TEST_F(GraphFromGroupsTest, NoDataOnAGroupOfTheExampleLeavesTheOutputPage) {
    OpenResult("year_by_year");
    // Category 4 of this example has no values above zero, so See graph must give the no-data
    // message and stay on the Output page.
    Go(4);  // no drains, no wells
    MainForm->ViewGraph_Button->click();
    EXPECT_EQ(services.messages, (std::vector<std::string>{"No data present. Graph is not made"}));
    EXPECT_EQ(CurrentPage(), MainForm->Output_TabSheet);
    EXPECT_FALSE(MainForm->GraphSave->isEnabled());
    // The See graph button stays visible, so the user can pick another category and try again.
    EXPECT_TRUE(Shown(MainForm->ViewGraph_Button));
}

}  // namespace
