#include "mainwindow/application_windows.h"

#include <algorithm>
#include <initializer_list>

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

#include "dataset/datamod.h"
#include "mainwindow/close_form.h"
#include "mainwindow/help_form.h"
#include "mainwindow/input_symbols_form.h"
#include "mainwindow/main_form.h"
#include "mainwindow/output_symbols_form.h"
#include "mainwindow/warning_form.h"

namespace {
bool g_terminating = false;

const char* const kPlacedProperty = "korvanePlaced";

// Places a small window the first time it is shown, whoever shows it (the
// warning window is shown by the Output page, not through ShowWindowInFront).
// The show event comes before the window is mapped, so it opens in place.
class FirstShowPlacer : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && !watched->property(kPlacedProperty).toBool()) {
            if (auto* window = qobject_cast<QWidget*>(watched); window != nullptr && window->isWindow()) {
                PlaceSmallWindow(window);
                window->setProperty(kPlacedProperty, true);
            }
        }
        return false;
    }
};

void PlaceOnFirstShow(QWidget* window) { window->installEventFilter(new FirstShowPlacer(window)); }

}  // namespace

void CreateApplicationWindows() {
    g_terminating = false;
    new TMainForm;  // sets MainForm itself before its creation handler runs
    CloseForm = new TCloseForm;
    // The data module: every field back to 0, empty or false.
    DataMod = TDataMod();
    HelpForm = new THelpForm;
    InputSymbolsForm = new TInputSymbolsForm;
    OutputSymbolsForm = new TOutputSymbolsForm;
    WarningForm = new TWarningForm;
    for (QWidget* w : std::initializer_list<QWidget*>{CloseForm, HelpForm, InputSymbolsForm, OutputSymbolsForm,
                                                      WarningForm})
        PlaceOnFirstShow(w);
}

void DestroyApplicationWindows() {
    // The small windows first: the main window's handlers refer to them.
    delete WarningForm;
    WarningForm = nullptr;
    delete OutputSymbolsForm;
    OutputSymbolsForm = nullptr;
    delete InputSymbolsForm;
    InputSymbolsForm = nullptr;
    delete HelpForm;
    HelpForm = nullptr;
    delete CloseForm;
    CloseForm = nullptr;
    delete MainForm;
    MainForm = nullptr;
}

void ShowWindowInFront(QWidget* window) {
    if (window == nullptr) return;
    if (window->isMinimized()) window->showNormal();
    window->show();
    window->raise();
    window->activateWindow();
}

void PlaceSmallWindow(QWidget* window) {
    const bool overMain = MainForm != nullptr && window != MainForm && MainForm->isVisible();
    QScreen* screen = overMain ? MainForm->screen() : window->screen();
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();

    // A window not yet shown knows no frame of its own; the main window's
    // frame, drawn by the same window manager, stands in for it.
    QMargins frame;
    if (overMain) {
        const QRect outer = MainForm->frameGeometry();
        const QRect inner = MainForm->geometry();
        frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    }
    // A window larger than the screen's free area is made to fit it.
    const int width = std::min(window->width(), area.width() - frame.left() - frame.right());
    const int height = std::min(window->height(), area.height() - frame.top() - frame.bottom());

    const QSize outerSize(width + frame.left() + frame.right(), height + frame.top() + frame.bottom());
    const QPoint centre = overMain ? MainForm->frameGeometry().center() : area.center();
    // Over the middle of the main window, then moved the least that keeps it
    // wholly on the screen.
    const int left = std::clamp(centre.x() - outerSize.width() / 2, area.left(), area.right() + 1 - outerSize.width());
    const int top = std::clamp(centre.y() - outerSize.height() / 2, area.top(), area.bottom() + 1 - outerSize.height());
    // The inside of the window is placed, not its frame: on X11 the window
    // manager puts the frame around the inside where the program asks, since
    // the frame of a window not yet shown is not known to the program.
    window->setGeometry(left + frame.left(), top + frame.top(), width, height);
}

void TerminateApplication() {
    g_terminating = true;
    // A series left under way or unfinished takes its Warning.lst with it.
    if (MainForm != nullptr) MainForm->DiscardAbandonedSeriesList();
    // exit(), not quit(): quit() asks every window to close first, and the
    // main window refuses, which would cancel the end of the program.
    QCoreApplication::exit(0);
}

bool ApplicationTerminating() { return g_terminating; }
