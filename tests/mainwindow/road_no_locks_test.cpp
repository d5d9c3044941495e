// A start-up folder without file locks (ENOLCK): the window's runs go on
// without turns, and the window says so once in the program's life. The
// case runs in a program of its own under the preloaded flock that has no
// locks: this test program again, running only its second half.
#include <cstdlib>

#include <QProcess>
#include <QProcessEnvironment>

#include "platform/core/folder_lock.h"
#include "tests/mainwindow/road_fixture.h"

namespace {

constexpr const char* kChild = "KORVANE_TEST_WITHOUT_LOCKS";

TEST(WithoutLocks, TheWindowSaysOnceThatItsRunsCannotTakeTurns) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LD_PRELOAD", KORVANE_LOCK_SHIM);
    env.insert("KORVANE_SHIM_FLOCK", "enolck");
    env.insert(kChild, "1");
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=WithoutLocksRoadTest.*"});
    ASSERT_TRUE(child.waitForFinished(120000));
    const std::string out = child.readAllStandardOutput().toStdString();
    EXPECT_EQ(child.exitCode(), 0) << out;
    EXPECT_NE(out.find("[  PASSED  ] 1 test."), std::string::npos) << out;
}

using WithoutLocksRoadTest = RoadTest;

TEST_F(WithoutLocksRoadTest, TwoRunsAndTheirMessages) {
    if (std::getenv(kChild) == nullptr) GTEST_SKIP() << "only in the program without locks";
    for (const char* name : {"first", "second"}) {
        OpenInput(Example("annual_no_drains.inp"));
        services.Answer({true});
        SaveRun(Data(name));
        MainForm->PageControl1->setCurrentWidget(MainForm->Input_TabSheet);
        EXPECT_TRUE(Exists(Data(std::string(name) + ".res")));
    }
    EXPECT_EQ(std::count(services.messages.begin(), services.messages.end(), NoTurnsMessage(MainForm->StartFolder)),
              1);
    EXPECT_TRUE(services.waits.empty());
}

}  // namespace
