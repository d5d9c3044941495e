// The korvane-graph tool: the scaling of every category of an example run
// against golden output, the same scaling from the group files saved of it,
// the bitmap it writes, and the exit status and message of each refusal.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "output/core/line_words.h"
#include "tests/output/hostile_jpeg.h"
#include "tests/output/wide_value_group.h"
#include "tests/tools/tool_run.h"

#if defined(KORVANE_GRAPH_TOOL) && defined(KORVANE_GROUP_TOOL)

namespace {

// Each test gets its own TempFolder, made current for the test and removed afterwards, and every
// tool run and file name below goes through it.
class KorvaneGraph : public ::testing::Test {
protected:
    // Every tool runs with this test's folder handed to RunTool, so relative names such as "g.bmp"
    // land in `tmp`.
    ToolRun Run(const char* tool, const std::string& args) { return RunTool(tool, args, tmp); }
    ToolRun Graph(const std::string& args) { return Run(KORVANE_GRAPH_TOOL, args); }
    // Copies the "year_by_year" golden example into the folder and returns the result file's name.
    // Its .res and .frq files then sit beside the tool's output.
    std::string Example() { return CopyGoldenExample("year_by_year", tmp); }
    // Reads the expected --axes output of category `n` from the source tree. For example, n = 5
    // reads tests/tools/golden/year_by_year/axes_5.txt.
    static std::string Golden(int n) {
        return FileBytes(std::string(KORVANE_SOURCE_DIR) + "/tests/tools/golden/year_by_year/axes_" +
                         std::to_string(n) + ".txt");
    }
    TempFolder tmp;
};

// The parameter is the category number given to --category.
class GoldenAxes : public KorvaneGraph, public ::testing::WithParamInterface<int> {};

// A category drawn from the result file prints exactly its golden scaling, with status 0 and
// nothing on stderr.
TEST_P(GoldenAxes, TheScalingOfACategory) {
    const int n = GetParam();
    const ToolRun r = Graph("--axes --category " + std::to_string(n) + " " + Example());
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, Golden(n));
    EXPECT_EQ(r.err, "");
}

// The group tool saves category `n` to group.prn. The graph of that file, given without
// --category, must print the same golden scaling as the result file's category `n`.
TEST_P(GoldenAxes, TheSameScalingFromTheSavedGroupFile) {
    const int n = GetParam();
    const std::string res = Example();
    ASSERT_EQ(Run(KORVANE_GROUP_TOOL, "save " + std::to_string(n) + " " + res + " group.prn").status, 0);
    const ToolRun r = Graph("--axes group.prn");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, Golden(n));
}

// Categories 3 and 4 are left out here because they have no data, and
// CategoriesWithoutDataMakeNoGraph covers them. The name generator turns parameter 7 into the test
// name "category_7".
INSTANTIATE_TEST_SUITE_P(Tool, GoldenAxes, ::testing::Values(1, 2, 5, 6, 7, 8, 9, 10, 11, 12),
                         [](const auto& info) { return "category_" + std::to_string(info.param); });

// A category without data ends with status 1 and a message, both when drawing a bitmap and with
// --axes, and no bitmap is left behind.
TEST_F(KorvaneGraph, CategoriesWithoutDataMakeNoGraph) {
    const std::string res = Example();
    for (int n : {3, 4}) {
        SCOPED_TRACE(n);
        const ToolRun r = Graph("--category " + std::to_string(n) + " " + res + " g.bmp");
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, "No data present. Graph is not made\n");
        EXPECT_FALSE(std::filesystem::exists(tmp.File("g.bmp")));
        EXPECT_EQ(Graph("--axes --category " + std::to_string(n) + " " + res).status, 1);
    }
}

// Two runs of the same category must give byte-identical files, so the drawing may not depend on
// anything that changes between runs.
TEST_F(KorvaneGraph, WritesTheSame24BitBitmapEveryTime) {
    const std::string res = Example();
    ASSERT_EQ(Graph("--category 1 " + res + " one.bmp").status, 0);
    ASSERT_EQ(Graph("--category 1 " + res + " two.bmp").status, 0);
    const std::string bytes = FileBytes(tmp.File("one.bmp"));
    ASSERT_GT(bytes.size(), 54u);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    // Reads the two bytes at `at` as a little-endian number. For example, bytes 0xEB and 0x02 give
    // 235 + 2 × 256 = 747.
    auto u32 = [&](std::size_t at) {
        return static_cast<unsigned>(static_cast<unsigned char>(bytes[at])) |
               static_cast<unsigned>(static_cast<unsigned char>(bytes[at + 1])) << 8;
    };
    // In the standard BMP header, offset 18 holds the width and offset 22 the height, so the
    // picture is 747 × 447 pixels. Offset 28 holds the bits per pixel.
    EXPECT_EQ(u32(18), 747u);
    EXPECT_EQ(u32(22), 447u);
    EXPECT_EQ(static_cast<unsigned char>(bytes[28]), 24);
    EXPECT_EQ(bytes, FileBytes(tmp.File("two.bmp")));
}

// Whatever extension the output name has, the tool writes a bitmap with a .bmp extension. A name
// with two dots is refused with status 2 in every form: drawing a category, --open, and a group
// file, even a missing one. This shows the name is checked before any input is read.
TEST_F(KorvaneGraph, SaveGraphsNameRules) {
    const std::string res = Example();
    // Always a bitmap's name.
    ASSERT_EQ(Graph("--category 5 " + res + " water.jpg").status, 0);
    EXPECT_TRUE(std::filesystem::exists(tmp.File("water.bmp")));
    EXPECT_FALSE(std::filesystem::exists(tmp.File("water.jpg")));
    // Two dots: the window's message before anything is read, nothing written.
    for (const std::string& args : std::vector<std::string>{"--category 5 " + res + " a.b.bmp",
                                                            "--category 5 " + res + " a.b.jpg",
                                                            "--open water.bmp a.b.bmp", "missing.prn a.b.bmp"}) {
        SCOPED_TRACE(args);
        const ToolRun r = Graph(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, "The number of dots (.) in the file name should not be greater than 1. Please adjust.\n");
        EXPECT_FALSE(std::filesystem::exists(tmp.File("a.b.bmp")));
    }
    // A folder with a dot in its name is no second dot.
    std::filesystem::create_directory(tmp.File("run.v1"));
    EXPECT_EQ(Graph("--category 5 " + res + " run.v1/water.bmp").status, 0);
    EXPECT_TRUE(std::filesystem::exists(tmp.File("run.v1/water.bmp")));
}

// A group file saved from category 12 is drawn with no --category option, and the output starts
// with the "BM" bitmap signature.
TEST_F(KorvaneGraph, AGroupFileDrawsLikeItsResult) {
    const std::string res = Example();
    ASSERT_EQ(Run(KORVANE_GROUP_TOOL, "save 12 " + res + " kr.prn").status, 0);
    const ToolRun r = Graph("kr.prn kr.bmp");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(FileBytes(tmp.File("kr.bmp")).substr(0, 2), "BM");
}

// "--category=N" is "--category N", and after "--" names that begin with a
// dash are files: the same scaling and the same bitmap each way.
TEST_F(KorvaneGraph, AnEqualsSignGivesTheValueAndTwoDashesEndTheOptions) {
    const std::string res = Example();
    const ToolRun axes = Graph("--axes --category=1 " + res);
    EXPECT_EQ(axes.status, 0) << axes.err;
    EXPECT_EQ(axes.out, Golden(1));
    // After "--", the group tool takes "-group.prn" as its output name, so a file whose name
    // starts with a dash is created.
    ASSERT_EQ(Run(KORVANE_GROUP_TOOL, "save 1 " + res + " -- -group.prn").status, 0);
    ASSERT_TRUE(std::filesystem::is_regular_file(tmp.File("-group.prn")));
    const ToolRun fromGroup = Graph("--axes -- -group.prn");
    EXPECT_EQ(fromGroup.status, 0) << fromGroup.err;
    EXPECT_EQ(fromGroup.out, Golden(1));

    // Bitmaps compared whole, not printed when they differ.
    auto same = [&](const char* a, const char* b) { return FileBytes(tmp.File(a)) == FileBytes(tmp.File(b)); };
    ASSERT_EQ(Graph("--category 1 " + res + " spaced.bmp").status, 0);
    const ToolRun joined = Graph("--category=1 " + res + " joined.bmp");
    EXPECT_EQ(joined.status, 0) << joined.err;
    EXPECT_TRUE(same("joined.bmp", "spaced.bmp"));
    // The graph names its group file, so a graph of the same file is the one to compare with.
    ASSERT_EQ(Graph("-- -group.prn plain.bmp").status, 0);
    // After "--", "--picture" is the output name, and ".bmp" is added to it. So the file to
    // compare is "--picture.bmp", drawn from the same group file as plain.bmp.
    const ToolRun dashed = Graph("-- -group.prn --picture");
    EXPECT_EQ(dashed.status, 0) << dashed.err;
    EXPECT_TRUE(same("--picture.bmp", "plain.bmp"));
    // A name that the toolkit would take for one of its own options is the tool's file.
    std::filesystem::copy_file(tmp.File("-group.prn"), tmp.File("-platform"));
    const ToolRun platform = Graph("-- -platform nosuch");
    EXPECT_EQ(platform.status, 0) << platform.err;
    EXPECT_TRUE(std::filesystem::is_regular_file(tmp.File("nosuch.bmp")));
    // A picture named with a dash, opened and saved again.
    const ToolRun opened = Graph("--open -- --picture.bmp -copy");
    EXPECT_EQ(opened.status, 0) << opened.err;
    EXPECT_TRUE(same("-copy.bmp", "plain.bmp"));
}

// Status 3 means the file is not a group file, status 1 means a file or save failed, and status 2
// means a wrong command line. In every refused case checked here, no output file is left.
TEST_F(KorvaneGraph, RefusalsAndTheirStatus) {
    tmp.Write("text.prn", "just a text\r\n");
    ToolRun r = Graph("text.prn out.bmp");
    EXPECT_EQ(r.status, 3);
    // Said, where the window says nothing.
    const std::string notGroupFile = "The file \"" + tmp.File("text.prn") + "\" is not a group file: it does not "
                                     "begin with the \"Data from: \" line that Save group writes.\n";
    EXPECT_EQ(r.err, notGroupFile);
    EXPECT_FALSE(std::filesystem::exists(tmp.File("out.bmp")));
    r = Graph("--axes text.prn");
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.err, notGroupFile);
    EXPECT_EQ(r.out, "");
    r = Graph("missing.prn out.bmp");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "File does not exist, please select another one,\n\"" + tmp.File("missing.prn") + "\"\n");
    r = Graph("--category 1 missing.res out.bmp");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "The file \"" + tmp.File("missing.res") + "\" does not exist. A result file is written by a "
                     "run, beside its input file: run the input file again with Save/run.\n");
    // A bad cell named as the file shows it: Year is column 1.
    tmp.Write("bad.prn", "\"Data from: x\"\r\n\"a\" \r\n\"b\" \r\n Year Season    Gd        Ga        Gb\r\n"
                         "  0       1      0.5       0.5       3.1x   \r\n#\r\nSeason durations\r\n 12.0  months\r\n");
    r = Graph("bad.prn out.bmp");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "The group file \"" + tmp.File("bad.prn") + "\" has no number in column 5 (Gb) of line 5: "
                     "'3.1x' is not a valid floating point value.\n");
    EXPECT_FALSE(std::filesystem::exists(tmp.File("out.bmp")));
    // A bitmap in a folder that does not exist cannot be written, so the tool ends with status 1.
    r = Graph("--category 1 " + Example() + " no-such-folder/out.bmp");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("could not be saved"), std::string::npos);
    // Each of these is a wrong command line: no arguments, a category outside 1 to 12, a category
    // that is not a number, --axes with no file or with an output name, and an input with no
    // output.
    for (const char* bad : {"", "--category 13 a.res b.bmp", "--category 0 a.res b.bmp", "--axes", "a.prn",
                            "--axes a.prn b.bmp", "--category x a.res b.bmp"}) {
        EXPECT_EQ(Graph(bad).status, 2) << bad;
    }
}

// The lines of --axes that begin with `kind`, split into words.
std::vector<std::vector<std::string>> AxesLines(const std::string& out, const std::string& kind) {
    std::vector<std::vector<std::string>> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        // A line is kept only if its first word is `kind`, so the word indexes used below include
        // that word.
        std::vector<std::string> w = Words(line);
        if (!w.empty() && w[0] == kind) lines.push_back(w);
    }
    return lines;
}

// For legends and year labels, each label must start right of where the previous one ends (x +
// width), and the first must start right of 65. For example, a label at x = 100 with width 18 ends
// at 118, so the next one needs x > 118.
TEST_F(KorvaneGraph, NinetyNineYearsOfLegendsAndYearLabelsNeverCoverOneAnother) {
    const std::string res = CopyGoldenExample("four_seasons_99_years", tmp);
    for (int n : {1, 4, 6}) {
        SCOPED_TRACE(n);
        const ToolRun r = Graph("--axes --category " + std::to_string(n) + " " + res);
        ASSERT_EQ(r.status, 0) << r.err;
        for (const char* kind : {"legend", "yearlabel"}) {
            SCOPED_TRACE(kind);
            const auto lines = AxesLines(r.out, kind);
            ASSERT_FALSE(lines.empty());
            // Legend lines are [legend, column, x, width, text] and year-label lines are
            // [yearlabel, x, width, text]. So x sits at word 2 or word 1, and each line has x + 3
            // words.
            const std::size_t x = std::string(kind) == "legend" ? 2 : 1;  // the words: [column] x width text
            int end = 65;
            for (const auto& w : lines) {
                ASSERT_EQ(w.size(), x + 3);
                EXPECT_GT(std::stoi(w[x]), end) << w[x + 2];
                end = std::stoi(w[x]) + std::stoi(w[x + 1]);
            }
            if (std::string(kind) == "yearlabel") {
                // The last year label is "100" and sits at x = 665.
                EXPECT_EQ(lines.back()[x + 2], "100");
                EXPECT_EQ(lines.back()[x], "665");
            }
        }
    }
    // The percolation graph's third legend whole, where it once lost its last digit.
    const auto legends = AxesLines(Graph("--axes --category 6 " + res).out, "legend");
    ASSERT_GE(legends.size(), 3u);
    // Word 4 is the text of the third legend line, which must read in full as "LrU*1000".
    EXPECT_EQ(legends[2][4], "LrU*1000");
}

// Labels of eight digits and more: each reads as the value of its tick,
// whole, in the --axes output as in the bitmap.
TEST_F(KorvaneGraph, WideValueLabelsReadAsTheirValues) {
    tmp.Write("zs.prn", WideValueGroupFile());
    const ToolRun r = Graph("--axes zs.prn");
    ASSERT_EQ(r.status, 0) << r.err;
    // Exactly one "labels" line is expected, with two words: the word "labels" and every tick
    // label joined by '|'.
    const auto lines = AxesLines(r.out, "labels");
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].size(), 2u);
    std::vector<std::string> labels;
    std::istringstream in(lines[0][1]);
    for (std::string label; std::getline(in, label, '|');) labels.push_back(label);
    ASSERT_EQ(labels.size(), static_cast<std::size_t>(kWideValueLabelCount)) << lines[0][1];
    for (int k = 0; k < kWideValueLabelCount; ++k) {
        std::size_t used = 0;
        // std::stod must use up the whole label and give exactly that tick's value. This catches a
        // label that lost digits or gained trailing characters.
        EXPECT_EQ(std::stod(labels[k], &used), WideValueLabel(k)) << labels[k];
        EXPECT_EQ(used, labels[k].size()) << labels[k];
    }
    EXPECT_EQ(Graph("zs.prn zs.bmp").status, 0);
    EXPECT_EQ(FileBytes(tmp.File("zs.bmp")).substr(0, 2), "BM");
}

// Each case supplies a group file, file(), and the labels the window draws for it.
class WideGroupFilesInTheTool : public KorvaneGraph, public ::testing::WithParamInterface<WideFileCase> {};

// --axes lists the labels as the window draws them (one form per axis).
TEST_P(WideGroupFilesInTheTool, ListTheLabelsAsDrawn) {
    tmp.Write("wide.prn", GetParam().file());
    const ToolRun r = Graph("--axes wide.prn");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto lines = AxesLines(r.out, "labels");
    ASSERT_EQ(lines.size(), 1u);
    std::string expected;
    // Joins the expected labels with '|' and no leading separator. For example, {"a", "b", "c"}
    // becomes "a|b|c".
    for (const std::string& label : GetParam().labels) expected += (expected.empty() ? "" : "|") + label;
    EXPECT_EQ(lines[0].at(1), expected);
}

// Each instance is named after its case's name.
INSTANTIATE_TEST_SUITE_P(Tool, WideGroupFilesInTheTool, ::testing::ValuesIn(WideFileCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Values past what the graph can draw: its message and exit 1, nothing
// printed of the scaling and no bitmap.
TEST_F(KorvaneGraph, AGroupPastWhatTheGraphCanDrawIsRefused) {
    tmp.Write("zs.prn", TooLargeSaltGroupFile());
    for (const char* args : {"--axes zs.prn", "zs.prn zs.bmp"}) {
        SCOPED_TRACE(args);
        const ToolRun r = Graph(args);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, TooLargeSaltMessage(tmp.File("zs.prn")) + "\n");
        EXPECT_EQ(r.out, "");
    }
    EXPECT_FALSE(std::filesystem::exists(tmp.File("zs.bmp")));
}

TEST_F(KorvaneGraph, OpenSavesAPictureAsSaveGraphDoes) {
    const std::string res = Example();
    ASSERT_EQ(Graph("--category 1 " + res + " drawn.bmp").status, 0);
    // The ".jpg" output name becomes again.bmp, and re-saving an opened bitmap reproduces it byte
    // for byte.
    ToolRun r = Graph("--open drawn.bmp again.jpg");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(FileBytes(tmp.File("again.bmp")), FileBytes(tmp.File("drawn.bmp")));
    // A JPEG picture is saved as a 24-bit bitmap.
    ASSERT_TRUE(std::filesystem::copy_file(std::string(KORVANE_SOURCE_DIR) + "/resources/water_balance.jpg",
                                           tmp.File("figure.JPG")));
    // The upper-case ".JPG" extension is accepted as a JPEG input.
    r = Graph("--open figure.JPG figure.bmp");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(FileBytes(tmp.File("figure.bmp")).substr(0, 2), "BM");

    // Cut short, damaged or missing: the window's message, and no bitmap.
    const std::string drawn = FileBytes(tmp.File("drawn.bmp"));
    // The first 2000 bytes leave 2000 − 54 = 1946 bytes after the 54-byte header. The header
    // declares 747 rows of 3-byte pixels, padded to 2244 bytes each, × 447 rows = 1003068 bytes.
    std::ofstream(tmp.File("cut.bmp"), std::ios::binary) << drawn.substr(0, 2000);
    r = Graph("--open cut.bmp out.bmp");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "The picture \"cut.bmp\" could not be opened: bitmap image is cut short, its pixel data hold "
                     "1946 of the 1003068 bytes its header declares.\n");
    const std::string jpeg = FileBytes(tmp.File("figure.JPG"));
    std::ofstream(tmp.File("cut.jpg"), std::ios::binary) << jpeg.substr(0, jpeg.size() / 2);
    r = Graph("--open cut.jpg out.bmp");
    EXPECT_EQ(r.status, 1);
    // Only the start of this message is fixed, checked with rfind at position 0. The rest of the
    // text is not compared.
    EXPECT_EQ(r.err.rfind("The picture \"cut.jpg\" could not be opened: ", 0), 0u) << r.err;
    // One whose header declares 30000 x 30000 pixels: refused from its header.
    tmp.Write("huge.jpg", JpegDeclaring(jpeg, 30000, 30000));
    r = Graph("--open huge.jpg out.bmp");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "The picture \"huge.jpg\" could not be opened: its header declares 30000 x 30000 pixels, more "
                     "than 10000 pixels a side.\n");
    r = Graph("--open missing.bmp out.bmp");
    EXPECT_EQ(r.status, 1);
    // Unlike the missing group file, a missing picture is named exactly as given on the command
    // line.
    EXPECT_EQ(r.err, "File does not exist, please select another one,\n\"missing.bmp\"\n");
    EXPECT_FALSE(std::filesystem::exists(tmp.File("out.bmp")));
    // Each of these is a wrong command line for --open: a missing name, a third name, or --open
    // mixed with --category or --axes.
    for (const char* bad : {"--open", "--open a.bmp", "--open a.bmp b.bmp c.bmp", "--open --category 1 a.bmp b.bmp",
                            "--axes --open a.bmp b.bmp"}) {
        EXPECT_EQ(Graph(bad).status, 2) << bad;
    }
}

// An output that names a folder ("dir/", "dir/.", "./") is refused with status 2, by both tools.
// Nothing may be written into the folder, and no bare ".bmp" may appear from an empty file name.
TEST_F(KorvaneGraph, AnOutputThatNamesAFolderIsAWrongCommandLine) {
    const std::string res = Example();
    ASSERT_EQ(Run(KORVANE_GROUP_TOOL, "save 12 " + res + " kr.prn").status, 0);
    ASSERT_EQ(Graph("kr.prn kr.bmp").status, 0);
    std::filesystem::create_directory(tmp.File("dir"));
    for (const std::string& args : std::vector<std::string>{"kr.prn dir/", "--category 1 " + res + " dir/",
                                                            "--open kr.bmp dir/", "--open kr.bmp dir/.", "kr.prn ./"}) {
        EXPECT_EQ(Graph(args).status, 2) << args;
    }
    for (const std::string& args : std::vector<std::string>{"save 1 " + res + " dir/", "open kr.prn dir/"}) {
        EXPECT_EQ(Run(KORVANE_GROUP_TOOL, args).status, 2) << args;
    }
    EXPECT_TRUE(std::filesystem::is_empty(tmp.File("dir")));
    EXPECT_FALSE(std::filesystem::exists(tmp.File(".bmp")));
}

}  // namespace

#else

// Without both tool paths defined, this single test reports the suite as skipped.
TEST(KorvaneGraph, BuiltWithTheWindowsOnly) { GTEST_SKIP() << "korvane-graph needs the image canvas"; }

#endif
