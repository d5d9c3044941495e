// Where the small windows open: wholly inside the screen's available area,
// over the middle of the main window where they fit there, wherever the main
// window stands; a window larger than the free area is made to fit it.
#include <cstdlib>
#include <functional>
#include <string>

#include <QGuiApplication>
#include <QScreen>

#include "tests/mainwindow/shell_fixture.h"

namespace {

QRect AvailableArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// Where the main window stands, as its top left in the available area.
struct MainPlace {
    const char* name;
    std::function<QPoint(const QRect& area, const QSize& main)> topLeft;
};

void PrintTo(const MainPlace& c, std::ostream* os) { *os << c.name; }

// The small windows, each shown the way the program shows it.
struct SmallWindow {
    const char* name;
    std::function<QWidget*()> window;
    std::function<void()> show;
};

const SmallWindow kSmallWindows[] = {
    {"exit", [] { return static_cast<QWidget*>(CloseForm); }, [] { ShowWindowInFront(CloseForm); }},
    {"rotation-key help", [] { return static_cast<QWidget*>(HelpForm); }, [] { ShowWindowInFront(HelpForm); }},
    {"input symbols", [] { return static_cast<QWidget*>(InputSymbolsForm); },
     [] { ShowWindowInFront(InputSymbolsForm); }},
    {"output symbols", [] { return static_cast<QWidget*>(OutputSymbolsForm); },
     [] { ShowWindowInFront(OutputSymbolsForm); }},
    // The Output page shows the warning window itself.
    {"warning", [] { return static_cast<QWidget*>(WarningForm); }, [] { WarningForm->show(); }},
};

class SmallWindowPlaces : public ShellTest, public ::testing::WithParamInterface<MainPlace> {};

// Along one axis: centred over the main window when the window fits there,
// otherwise against the edge of the area that it would have crossed.
void ExpectCentredOrAgainstTheEdge(int centre, int mainCentre, int low, int high, int areaLow, int areaHigh,
                                   const char* axis) {
    const int size = high - low + 1;
    const int centredLow = mainCentre - size / 2;
    if (centredLow >= areaLow && centredLow + size - 1 <= areaHigh) {
        EXPECT_LE(std::abs(centre - mainCentre), 1) << axis;
    } else if (centredLow < areaLow) {
        EXPECT_EQ(low, areaLow) << axis;
    } else {
        EXPECT_EQ(high, areaHigh) << axis;
    }
}

TEST_P(SmallWindowPlaces, EveryWindowOpensOnTheScreenOverTheMainWindow) {
    const QRect area = AvailableArea();
    MainForm->move(GetParam().topLeft(area, MainForm->frameGeometry().size()));
    ShowMainWindow();
    const QRect main = MainForm->frameGeometry();
    for (const SmallWindow& w : kSmallWindows) {
        SCOPED_TRACE(w.name);
        w.show();
        QApplication::processEvents();
        const QRect frame = w.window()->frameGeometry();
        EXPECT_TRUE(area.contains(frame)) << "area " << area.x() << "," << area.y() << " " << area.width() << "x"
                                          << area.height() << ", window " << frame.x() << "," << frame.y() << " "
                                          << frame.width() << "x" << frame.height();
        ExpectCentredOrAgainstTheEdge(frame.center().x(), main.center().x(), frame.left(), frame.right(), area.left(),
                                      area.right(), "x");
        ExpectCentredOrAgainstTheEdge(frame.center().y(), main.center().y(), frame.top(), frame.bottom(), area.top(),
                                      area.bottom(), "y");
        w.window()->hide();
    }
}

INSTANTIATE_TEST_SUITE_P(
    MainWindow, SmallWindowPlaces,
    ::testing::Values(
        MainPlace{"AtTheTopLeft", [](const QRect& area, const QSize&) { return area.topLeft(); }},
        MainPlace{"InTheMiddle",
                  [](const QRect& area, const QSize& main) {
                      return area.center() - QPoint(main.width() / 2, main.height() / 2);
                  }},
        MainPlace{"PartlyOffTheBottomRight",
                  [](const QRect& area, const QSize&) { return area.bottomRight() - QPoint(300, 200); }},
        MainPlace{"PartlyOffTheTopLeft", [](const QRect& area, const QSize&) { return area.topLeft() - QPoint(400, 250); }}),
    [](const ::testing::TestParamInfo<MainPlace>& info) { return std::string(info.param.name); });

TEST_F(ShellTest, AWindowLargerThanTheScreenIsMadeToFitIt) {
    const QRect area = AvailableArea();
    ShowMainWindow();
    WarningForm->resize(area.width() + 300, area.height() + 200);
    WarningForm->show();
    QApplication::processEvents();
    EXPECT_TRUE(area.contains(WarningForm->frameGeometry()));
    EXPECT_LE(WarningForm->frameGeometry().width(), area.width());
    EXPECT_LE(WarningForm->frameGeometry().height(), area.height());
}

// Without a visible main window no frame is known before the first show:
// the window lies in the middle of the screen up to the width of its frame.
TEST_F(ShellTest, ASmallWindowWithoutTheMainWindowOpensInTheMiddleOfTheScreen) {
    const QRect area = AvailableArea();
    ShowWindowInFront(HelpForm);
    QApplication::processEvents();
    const QRect frame = HelpForm->frameGeometry();
    const int frameWidth = frame.width() - HelpForm->width();
    EXPECT_TRUE(area.contains(frame));
    EXPECT_LE(std::abs(frame.center().x() - area.center().x()), 1 + frameWidth);
    EXPECT_LE(std::abs(frame.center().y() - area.center().y()), 1 + frameWidth);
}

// Only the first show places a window: where the user put it, it opens again.
TEST_F(ShellTest, ASmallWindowOpensAgainWhereItWasLeft) {
    ShowMainWindow();
    ShowWindowInFront(InputSymbolsForm);
    QApplication::processEvents();
    InputSymbolsForm->hide();
    InputSymbolsForm->move(AvailableArea().topLeft() + QPoint(5, 7));
    ShowWindowInFront(InputSymbolsForm);
    QApplication::processEvents();
    EXPECT_EQ(InputSymbolsForm->pos(), AvailableArea().topLeft() + QPoint(5, 7));
}

}  // namespace
