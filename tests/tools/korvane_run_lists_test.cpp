// korvane-run where its lists cannot be written (a folder under each list's
// name, in a folder that can be written): each list is said once per run,
// as a folder in the way, and the warnings the list would hold are given on
// standard error, as the input errors are.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/tools/tool_run.h"

namespace {

std::string Example(const std::string& name) { return std::string(KORVANE_SOURCE_DIR) + "/examples/" + name; }

std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

std::string FolderInTheWay(const TempFolder& tmp, const std::string& list) {
    return "The list \"" + tmp.File(list) +
           "\" could not be written: a folder stands under its name. The run goes on from what it found itself; to "
           "keep its lists, remove or rename that folder.\n";
}

TEST(KorvaneRunLists, TheWarningsOfAListThatCannotBeWrittenAreGivenOnStandardError) {
    TempFolder tmp;
    std::filesystem::copy_file(Example("rice_and_wells.inp"), tmp.File("r.inp"));
    std::filesystem::create_directory(tmp.File("Warning.lst"));
    const ToolRun run = RunTool(KORVANE_RUN_TOOL, "r.inp", tmp);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Count(run.err, FolderInTheWay(tmp, "Warning.lst")), 1u) << run.err;
    const std::string warnings =
        "One or more runtime comments are given:\n"
        "    As the water table rises to the soil surface,\n"
        "    the irrigation is reduced.\n";
    ASSERT_GE(run.err.size(), warnings.size());
    EXPECT_EQ(run.err.substr(run.err.size() - warnings.size()), warnings) << run.err;
    EXPECT_TRUE(std::filesystem::exists(tmp.File("r.res")));
    EXPECT_TRUE(std::filesystem::is_directory(tmp.File("Warning.lst")));

    // With its list written, the warnings are the list's and stderr has none of them.
    std::filesystem::remove(tmp.File("Warning.lst"));
    const ToolRun written = RunTool(KORVANE_RUN_TOOL, "r.inp", tmp);
    EXPECT_EQ(written.status, 0) << written.err;
    EXPECT_EQ(written.err.find("runtime comments"), std::string::npos) << written.err;
    EXPECT_NE(FileBytes(tmp.File("Warning.lst")).find("the irrigation is reduced."), std::string::npos);
}

TEST(KorvaneRunLists, ASeriesSaysEachListItCannotWriteOnce) {
    TempFolder tmp;
    std::filesystem::copy_file(Example("year_by_year.inp"), tmp.File("s.inp"));
    std::filesystem::create_directory(tmp.File("Error.lst"));
    std::filesystem::create_directory(tmp.File("Warning.lst"));
    const ToolRun run = RunTool(KORVANE_RUN_TOOL, "--series s.inp", tmp);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Count(run.err, "could not be written"), 2u) << run.err;
    EXPECT_EQ(Count(run.err, FolderInTheWay(tmp, "Error.lst")), 1u) << run.err;
    EXPECT_EQ(Count(run.err, FolderInTheWay(tmp, "Warning.lst")), 1u) << run.err;
    // A series without warnings has none to give.
    EXPECT_EQ(run.err.find("runtime comments"), std::string::npos) << run.err;
    EXPECT_EQ(Count(FileBytes(tmp.File("s.res")), "YEAR:"), 8u);  // years 0 to 3, two seasons each
}

}  // namespace
