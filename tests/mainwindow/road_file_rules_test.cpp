// The window shows its run's own warnings from the run's memory: where the
// start-up folder's Warning.lst cannot be written (a folder stands under its
// name), the run says so once and its warning window still shows them; where
// another run's list lands right after the run's own took the name, the
// window shows the run's own and leaves the other list standing.
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <QCoreApplication>

#include "dataset/list_files.h"
#include "platform/core/errors.h"
#include "tests/mainwindow/road_fixture.h"
#include "tests/support/held_process.h"
#include "tests/support/temp_folder.h"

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

// The window's Save/run of rice_and_wells.inp held right after its
// Warning.lst has taken its name: the test program runs itself again under the
// shim, as the window whose run is held (this same test, told so by the
// variable naming the file where it notes its start-up folder), and lands
// another run's list there, as a list lands, whole, by a rename. The held
// window checks what it then shows; this side, that it ended well.
class WarningsAfterTheCommit : public RoadTest {};

constexpr const char* kTheirList = " THE FOLLOWING RUNTIME WARNINGS ARE GIVEN:\r\n\r\n another run's warning\r\n\r\n";

TEST_F(WarningsAfterTheCommit, AnotherRunsListLandingBeforeTheWarningWindowIsNotShown) {
    if (const char* note = std::getenv("KORVANE_HELD_WINDOW_NOTE")) {
        std::ofstream(note, std::ios::binary) << start.Path();
        OpenInput(Example("rice_and_wells.inp"));
        services.messages.clear();
        services.Answer({true});
        SaveRun(Data("rice"));
        EXPECT_EQ(Bytes(Start("Warning.lst")), kTheirList) << "the other run's list did not land";
        EXPECT_EQ(Last(services.messages), "One or more runtime comments are given.");
        EXPECT_TRUE(Shown(WarningForm));
        EXPECT_EQ(Memo(WarningForm->WarningMemo),
                  (std::vector<std::string>{"", " THE FOLLOWING RUNTIME WARNINGS ARE GIVEN:", "",
                                            "    As the water table rises to the soil surface,",
                                            "    the irrigation is reduced.", "", ""}));
        return;
    }
    ScratchFolder own;  // the held window's note and output
    ProgramStart window;
    window.arguments = {QCoreApplication::applicationFilePath().toStdString(),
                        "--gtest_filter=WarningsAfterTheCommit.AnotherRunsListLandingBeforeTheWarningWindowIsNotShown"};
    window.environment = {{"LD_PRELOAD", KORVANE_LOCK_SHIM},
                          {"KORVANE_SHIM_STOP_AFTER_RENAME_TO", "Warning.lst"},
                          {"KORVANE_HELD_WINDOW_NOTE", own.File("note")}};
    window.outFile = own.File("out");
    window.errFile = own.File("err");
    HeldProcess held(window);
    const auto said = [&] { return Bytes(own.File("out")) + Bytes(own.File("err")); };
    ASSERT_TRUE(held.WaitStopped("the window's Save/run to stop right after its Warning.lst took its name")) << said();
    const std::string folder = Bytes(own.File("note"));
    ASSERT_FALSE(folder.empty()) << said();
    // The window's own list stands: the run has committed.
    ASSERT_NE(Bytes(folder + "/Warning.lst").find("    the irrigation is reduced."), std::string::npos);
    std::ofstream(folder + "/theirs.tmp", std::ios::binary) << kTheirList;
    std::filesystem::rename(folder + "/theirs.tmp", folder + "/Warning.lst");
    ASSERT_TRUE(held.Continue());
    const int status = held.Wait("the held window's Save/run to end");
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << said();
}

}  // namespace
