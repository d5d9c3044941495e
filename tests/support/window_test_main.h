#pragma once
// The body of every window test program's main: the offscreen platform (set
// before the application object exists, also when the build lists the tests),
// one application for all tests, the numbers' start-up as in the program.
#include <cstdlib>

#include <QApplication>
#include <gtest/gtest.h>

#include "platform/qt/handler_guard.h"
#include "platform/qt/start_up.h"

inline int RunWindowTests(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testing::InitGoogleTest(&argc, argv);
    KorvaneApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Ostrivan model"));
    application.setQuitOnLastWindowClosed(false);
    InitNumbersAfterApplication();
    return RUN_ALL_TESTS();
}
