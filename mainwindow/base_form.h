#pragma once
// The base of the program's windows that carry a one-line status bar: the
// main window, the exit window, the rotation-key help window and the two
// symbol windows. The warning window is a plain window without one.
#include <string>

#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

class TBaseForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TBaseForm(QWidget* parent = nullptr);

    // Puts the text into the status bar and repaints the whole window at once,
    // so the text is visible while a long command keeps the loop busy.
    void ShowStatus(const std::string& text);

    // The text the status bar shows now.
    std::string StatusText() const;

    // Sets the size of the area below the title bar (menu, page and status bar).
    void SetClientSize(int width, int height);

    QStatusBar* StatusBar1 = nullptr;  // simple mode: one text along the bottom edge

protected:
    // Menu items send status tips (empty ones too); they must not wipe the
    // guiding sentence of the status line.
    bool event(QEvent* event) override;

private:
    QLabel* statusText_ = nullptr;  // the one text of the status bar

public:

    static constexpr int kStatusBarHeight = 24;  // pixels
};
