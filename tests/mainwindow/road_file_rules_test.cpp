// The window shows its run's own warnings from the run's memory: where the
// start-up folder's Warning.lst cannot be written (a folder stands under its
// name), the run says so once and its warning window still shows them.
#include <algorithm>
#include <filesystem>

#include "dataset/list_files.h"
#include "platform/core/errors.h"
#include "tests/mainwindow/road_fixture.h"

namespace {

class FileRules : public RoadTest {};

TEST_F(FileRules, TheWarningWindowShowsTheRunsOwnWarningsWhereTheListCannotBeWritten) {
    FolderUnderTheListsName();
    OpenInput(Example("rice_and_wells.inp"));
    services.messages.clear();
    services.Answer({true});
    SaveRun(Data("rice"));

    const std::string notWritten = ListNotWrittenMessage(Start("Warning.lst"), InOutError(IoCause::AccessDenied));
    EXPECT_EQ(std::count(services.messages.begin(), services.messages.end(), notWritten), 1);
    EXPECT_EQ(Last(services.messages), "One or more runtime comments are given.");
    EXPECT_EQ(CurrentPage(), MainForm->Output_TabSheet);
    EXPECT_TRUE(Shown(WarningForm));
    const std::vector<std::string> shown = Memo(WarningForm->WarningMemo);
    EXPECT_TRUE(Contains(shown, " THE FOLLOWING RUNTIME WARNINGS ARE GIVEN:"));
    EXPECT_TRUE(Contains(shown, "    As the water table rises to the soil surface,"));
    EXPECT_TRUE(Contains(shown, "    the irrigation is reduced."));
    EXPECT_TRUE(std::filesystem::is_directory(Start("Warning.lst")));  // not the run's own: it stays
}

}  // namespace
