// korvane-group save and korvane-graph on a full disk (a file-size limit,
// which the tools inherit): the group file and the bitmap saved earlier under
// the same name stay byte for byte and no temporary file is left; the tool
// ends with status 1 and the message the window gives.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/file_size_limit.h"
#include "tests/tools/tool_run.h"

#if defined(KORVANE_GRAPH_TOOL) && defined(KORVANE_GROUP_TOOL)

namespace {

TEST(ToolSavesOnAFullDisk, KeepTheEarlierGroupFileAndBitmap) {
    TempFolder tmp;
    const std::string res = CopyGoldenExample("year_by_year", tmp);
    ASSERT_EQ(RunTool(KORVANE_GROUP_TOOL, "save 1 " + res + " g.prn", tmp).status, 0);
    ASSERT_EQ(RunTool(KORVANE_GRAPH_TOOL, "--category 1 " + res + " g.bmp", tmp).status, 0);
    const std::string prn = FileBytes(tmp.File("g.prn")), bmp = FileBytes(tmp.File("g.bmp"));
    ASSERT_GT(prn.size(), 600u);
    ASSERT_GT(bmp.size(), 200000u);

    // Another category over each: refused part-way (the limit lets the tool's messages through).
    ToolRun group, graph;
    {
        FileSizeLimit limit(500);
        group = RunTool(KORVANE_GROUP_TOOL, "save 2 " + res + " g.prn", tmp);
    }
    {
        FileSizeLimit limit(100000);
        graph = RunTool(KORVANE_GRAPH_TOOL, "--category 2 " + res + " g.bmp", tmp);
    }
    EXPECT_EQ(group.status, 1);
    EXPECT_EQ(group.err, "The file \"g.prn\" could not be written: the disk is full. The earlier file is kept; free "
                         "some space on the disk and save again.\n");
    EXPECT_EQ(graph.status, 1);
    EXPECT_EQ(graph.err, "The graph could not be saved in \"g.bmp\": the disk is full. The earlier file is kept; "
                         "free some space on the disk and save again.\n");
    // Under a new name nothing is left, and the message says so.
    ToolRun fresh;
    {
        FileSizeLimit limit(500);
        fresh = RunTool(KORVANE_GROUP_TOOL, "save 2 " + res + " new.prn", tmp);
    }
    EXPECT_EQ(fresh.status, 1);
    EXPECT_EQ(fresh.err, "The file \"new.prn\" could not be written: the disk is full. Nothing was saved; free some "
                         "space on the disk and save again.\n");
    EXPECT_FALSE(std::filesystem::exists(tmp.File("new.prn")));
    EXPECT_EQ(FileBytes(tmp.File("g.prn")), prn);
    EXPECT_EQ(FileBytes(tmp.File("g.bmp")), bmp);
    EXPECT_EQ(FolderNames(tmp.Path()),
              (std::vector<std::string>{"err.txt", "g.bmp", "g.prn", "out.txt", "year_by_year.frq", "year_by_year.res"}));
}

}  // namespace

#endif
