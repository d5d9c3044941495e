// The korvane-graph tool: the scaling of every category of an example run
// against golden output, the same scaling from the group files saved of it,
// the bitmap it writes, and the exit status and message of each refusal.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/tools/tool_run.h"

#if defined(KORVANE_GRAPH_TOOL) && defined(KORVANE_GROUP_TOOL)

namespace {

class KorvaneGraph : public ::testing::Test {
protected:
    ToolRun Run(const char* tool, const std::string& args) { return RunTool(tool, args, tmp); }
    ToolRun Graph(const std::string& args) { return Run(KORVANE_GRAPH_TOOL, args); }
    std::string Example() { return CopyGoldenExample("year_by_year", tmp); }
    static std::string Golden(int n) {
        return FileBytes(std::string(KORVANE_SOURCE_DIR) + "/tests/tools/golden/year_by_year/axes_" +
                         std::to_string(n) + ".txt");
    }
    TempFolder tmp;
};

class GoldenAxes : public KorvaneGraph, public ::testing::WithParamInterface<int> {};

TEST_P(GoldenAxes, TheScalingOfACategory) {
    const int n = GetParam();
    const ToolRun r = Graph("--axes --category " + std::to_string(n) + " " + Example());
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, Golden(n));
    EXPECT_EQ(r.err, "");
}

TEST_P(GoldenAxes, TheSameScalingFromTheSavedGroupFile) {
    const int n = GetParam();
    const std::string res = Example();
    ASSERT_EQ(Run(KORVANE_GROUP_TOOL, "save " + std::to_string(n) + " " + res + " group.prn").status, 0);
    const ToolRun r = Graph("--axes group.prn");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, Golden(n));
}

INSTANTIATE_TEST_SUITE_P(Tool, GoldenAxes, ::testing::Values(1, 2, 5, 6, 7, 8, 9, 10, 11, 12),
                         [](const auto& info) { return "category_" + std::to_string(info.param); });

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

TEST_F(KorvaneGraph, WritesTheSame24BitBitmapEveryTime) {
    const std::string res = Example();
    ASSERT_EQ(Graph("--category 1 " + res + " one.bmp").status, 0);
    ASSERT_EQ(Graph("--category 1 " + res + " two.bmp").status, 0);
    const std::string bytes = FileBytes(tmp.File("one.bmp"));
    ASSERT_GT(bytes.size(), 54u);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    auto u32 = [&](std::size_t at) {
        return static_cast<unsigned>(static_cast<unsigned char>(bytes[at])) |
               static_cast<unsigned>(static_cast<unsigned char>(bytes[at + 1])) << 8;
    };
    EXPECT_EQ(u32(18), 747u);
    EXPECT_EQ(u32(22), 447u);
    EXPECT_EQ(static_cast<unsigned char>(bytes[28]), 24);
    EXPECT_EQ(bytes, FileBytes(tmp.File("two.bmp")));
}

TEST_F(KorvaneGraph, AlwaysABitmapName) {
    ASSERT_EQ(Graph("--category 5 " + Example() + " water.jpg").status, 0);
    EXPECT_TRUE(std::filesystem::exists(tmp.File("water.bmp")));
    EXPECT_FALSE(std::filesystem::exists(tmp.File("water.jpg")));
}

TEST_F(KorvaneGraph, AGroupFileDrawsLikeItsResult) {
    const std::string res = Example();
    ASSERT_EQ(Run(KORVANE_GROUP_TOOL, "save 12 " + res + " kr.prn").status, 0);
    const ToolRun r = Graph("kr.prn kr.bmp");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(FileBytes(tmp.File("kr.bmp")).substr(0, 2), "BM");
}

TEST_F(KorvaneGraph, RefusalsAndTheirStatus) {
    tmp.Write("text.prn", "just a text\r\n");
    ToolRun r = Graph("text.prn out.bmp");
    EXPECT_EQ(r.status, 3);
    EXPECT_FALSE(std::filesystem::exists(tmp.File("out.bmp")));
    EXPECT_EQ(Graph("--axes text.prn").status, 3);
    r = Graph("missing.prn out.bmp");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "File does not exist, please select another one,\n");
    r = Graph("--category 1 missing.res out.bmp");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("could not be opened"), std::string::npos);
    r = Graph("--category 1 " + Example() + " no-such-folder/out.bmp");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("could not be saved"), std::string::npos);
    for (const char* bad : {"", "--category 13 a.res b.bmp", "--category 0 a.res b.bmp", "--axes", "a.prn",
                            "--axes a.prn b.bmp", "--category x a.res b.bmp"}) {
        EXPECT_EQ(Graph(bad).status, 2) << bad;
    }
}

}  // namespace

#else

TEST(KorvaneGraph, BuiltWithTheWindowsOnly) { GTEST_SKIP() << "korvane-graph needs the image canvas"; }

#endif
