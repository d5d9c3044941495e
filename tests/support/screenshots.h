#pragma once
// Pictures of the windows for a look by eye. They are saved only when the
// developer names a folder that exists in KORVANE_TEST_SHOTS, each under the
// running test's full name and the picture's own, so that tests running at
// once never write one file.
#include <cstdlib>
#include <string>

#include <QPixmap>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

inline bool ShotsWanted() {
    const char* folder = std::getenv("KORVANE_TEST_SHOTS");
    return folder != nullptr && *folder != '\0';
}

inline void SaveShot(const QPixmap& picture, const std::string& name) {
    if (!ShotsWanted()) return;
    std::string test = "shot";
    if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info())
        test = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : test)
        if (c == '/') c = '_';  // a parameterized test's name
    picture.save(QString::fromStdString(std::string(std::getenv("KORVANE_TEST_SHOTS")) + "/" + test + "-" + name +
                                        ".png"));
}

inline void SaveShot(QWidget* widget, const std::string& name) {
    if (ShotsWanted()) SaveShot(widget->grab(), name);
}
