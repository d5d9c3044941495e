// The window's removal of its own Error.lst is housekeeping: whatever befalls
// it, the Save/run of a valid input computes its run and puts its files in
// place, and a trouble is said once, naming the list and its cause. The moment
// is the window's delete of its list moved aside. The test program runs itself
// again under the lock shim, which there fires another run right before that
// delete: korvane-run from the same start-up folder as a run on another
// machine, to which the window's process number means nothing; or it makes
// the delete fail, as on a disk gone bad.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <QElapsedTimer>

#include "dataset/list_files.h"
#include "platform/core/errors.h"
#include "tests/mainwindow/road_fixture.h"
#include "tests/support/temp_folder.h"

namespace {

// Set in the test program run again under the shim: the case it runs.
constexpr char kCaseVariable[] = "KORVANE_LIST_REMOVAL_CASE";
constexpr char kTestName[] = "ListRemovalRoad.AValidRunCompletesWhateverBefallsTheRemovalOfItsList";
// The window's own Error.lst moved aside, about to be deleted.
constexpr char kWindowsAside[] = "Error.lst.*.aside";

struct Case {
    const char* name;
    bool withoutLocks;  // for the window and the other run alike; otherwise the locks the suite runs with
    bool otherRun;      // korvane-run on another machine fires; otherwise the delete fails
};
const Case kCases[] = {
    {"another machine's run", false, true},
    {"another machine's run, without locks", true, true},
    {"the delete fails", false, false},
};

std::string Quoted(const std::string& s) { return "'" + s + "'"; }

class ListRemovalRoad : public RoadTest {
protected:
    // The case itself, in the test program under the shim.
    void RunCase(const Case& c) {
        const std::string result = Data("window.res");
        ScratchFolder notes;  // what the other run left to see: its status and the folder as it saw it
        if (c.otherRun) {
            std::filesystem::create_directories(Start("other"));
            const std::string theirs = Start("other/theirs.inp");
            std::filesystem::copy_file(std::string(KORVANE_SOURCE_DIR) + "/examples/rice_and_wells.inp", theirs);
            const std::string korvaneRun =
                (QCoreApplication::applicationDirPath() + "/../tools/korvane-run").toStdString();
            const std::string command = "cd " + Quoted(start.Path()) +
                                        " && KORVANE_SHIM_FOREIGN_PID=" + std::to_string(::getpid()) + " " +
                                        Quoted(korvaneRun) + " " + Quoted(theirs) + " >/dev/null 2>" +
                                        Quoted(notes.File("err")) + "; echo $? >" + Quoted(notes.File("status")) +
                                        "; ls -A >" + Quoted(notes.File("listing"));
            ::setenv("KORVANE_SHIM_RUN", command.c_str(), 1);
            ::setenv("KORVANE_SHIM_RUN_BEFORE_TAKING", kWindowsAside, 1);
        } else {
            ::setenv("KORVANE_SHIM_FAIL_TAKING", kWindowsAside, 1);
        }
        OpenInput(Example("annual_no_drains.inp"));
        services.messages.clear();
        services.Answer({true});
        SaveRun(Data("window"));
        for (const char* variable : {"KORVANE_SHIM_RUN", "KORVANE_SHIM_RUN_BEFORE_TAKING", "KORVANE_SHIM_FAIL_TAKING"})
            ::unsetenv(variable);

        // The run is computed and its files are in place, as alone.
        std::vector<std::string> said;
        if (!c.otherRun) {
            said.push_back(ListNotRemovedMessage(InOutError(IoCause::DiskWriteError, Start("Error.lst"))));
        }
        said.push_back("Calculations were done and the output is saved in " + result +
                       "   Use the Output tabsheet to see the results.");
        EXPECT_EQ(services.messages, said);
        EXPECT_EQ(CurrentPage(), MainForm->Output_TabSheet);
        ASSERT_TRUE(Exists(result));
        EXPECT_EQ(Memo(MainForm->Output_Memo), FileLines(result));
        EXPECT_TRUE(Exists(Data("window.frq")));
        EXPECT_EQ(FileLines(Data("window.trf")), std::vector<std::string>{"2"});
        EXPECT_FALSE(Shown(MainForm->WaitMemo));
        EXPECT_TRUE(MainForm->OutputLoaded);
        // Nothing is left under a private name; a list that stays is under its own.
        for (const auto& entry : std::filesystem::directory_iterator(start.Path())) {
            EXPECT_EQ(entry.path().extension(), entry.is_directory() ? "" : ".lst") << entry.path();
        }
        if (!c.otherRun) {
            // The list that could not go is back under its name, the window's own.
            EXPECT_EQ(FileLines(Start("Error.lst")), (std::vector<std::string>{kErrorListHeader, ""}));
            return;
        }
        ASSERT_TRUE(Exists(notes.File("status"))) << "the other run was never fired";
        EXPECT_EQ(FileLines(notes.File("status")), std::vector<std::string>{"0"}) << RoadTest::Bytes(notes.File("err"));
        EXPECT_TRUE(Exists(Start("other/theirs.res")));
        // With locks the window's list stood aside, locked, while the other
        // ran: it was left alone. Without, the other took the window for dead
        // and put it back before writing its own; the window then left the
        // name alone, without a word.
        bool asideSeen = false;
        for (const auto& name : FileLines(notes.File("listing")))
            asideSeen = asideSeen || (name.rfind("Error.lst.", 0) == 0 && name.ends_with(".aside"));
        const char* locks = std::getenv("KORVANE_SHIM_FLOCK");
        EXPECT_EQ(asideSeen, locks == nullptr || std::string(locks) != "enolck")
            << RoadTest::Bytes(notes.File("listing"));
        EXPECT_TRUE(Exists(Start("Error.lst")));  // the other run's, which korvane-run keeps
    }
};

TEST_F(ListRemovalRoad, AValidRunCompletesWhateverBefallsTheRemovalOfItsList) {
    if (const char* which = std::getenv(kCaseVariable)) {
        for (const Case& c : kCases) {
            if (c.name == std::string(which)) RunCase(c);
        }
        return;
    }
    // All the cases well inside ctest's limit; QProcess kills a child still running when it goes.
    QElapsedTimer elapsed;
    elapsed.start();
    constexpr qint64 kLimitMs = 25000;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("LD_PRELOAD", KORVANE_LOCK_SHIM);
        if (c.withoutLocks) env.insert("KORVANE_SHIM_FLOCK", "enolck");
        env.insert(kCaseVariable, c.name);
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QString("--gtest_filter=") + kTestName});
        ASSERT_TRUE(child.waitForStarted(static_cast<int>(std::max<qint64>(kLimitMs - elapsed.elapsed(), 1))))
            << child.errorString().toStdString();
        ASSERT_TRUE(child.waitForFinished(static_cast<int>(std::max<qint64>(kLimitMs - elapsed.elapsed(), 1))))
            << "waited " << kLimitMs / 1000 << " s in all for the test program run again for the cases";
        const std::string output = child.readAll().toStdString();
        EXPECT_TRUE(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 &&
                    output.find("[  PASSED  ] 1 test") != std::string::npos)
            << output;
    }
}

}  // namespace
