// Every tab and every small window paints at its size under the offscreen
// platform. With KORVANE_SHOTS_DIR set, the pictures are kept there as PNG
// files to be looked at.
#include <cstdlib>
#include <filesystem>

#include <QImage>
#include <QPixmap>

#include "tests/mainwindow/shell_fixture.h"

namespace {

// True when the picture holds more than one colour (something was drawn).
bool HasContent(const QImage& image) {
    if (image.isNull()) return false;
    QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); y += 3) {
        for (int x = 0; x < image.width(); x += 3) {
            if (image.pixel(x, y) != first) return true;
        }
    }
    return false;
}

void Keep(const QPixmap& picture, const std::string& name) {
    const char* dir = std::getenv("KORVANE_SHOTS_DIR");
    if (dir == nullptr || *dir == '\0') return;
    std::filesystem::create_directories(dir);
    picture.save(QString::fromStdString(std::string(dir) + "/" + name + ".png"));
}

}  // namespace

TEST_F(ShellTest, EveryTabAndSmallWindowPaints) {
    ShowMainWindow();
    const char* names[] = {"tab1_intro", "tab2_input", "tab3_figure", "tab4_output", "tab5_graphics"};
    for (int i = 0; i < MainForm->PageControl1->count(); ++i) {
        MainForm->PageControl1->setCurrentIndex(i);
        QApplication::processEvents();
        QPixmap picture = MainForm->grab();
        EXPECT_EQ(picture.width(), 755) << names[i];
        EXPECT_TRUE(HasContent(picture.toImage())) << names[i];
        Keep(picture, names[i]);
    }
    struct Window {
        QWidget* window;
        const char* name;
    };
    MainForm->close();  // shows the exit window
    const Window windows[] = {{CloseForm, "win_close"},
                              {HelpForm, "win_help"},
                              {InputSymbolsForm, "win_input_symbols"},
                              {OutputSymbolsForm, "win_output_symbols"},
                              {WarningForm, "win_warning"}};
    for (const Window& w : windows) {
        ShowWindowInFront(w.window);
        QApplication::processEvents();
        QPixmap picture = w.window->grab();
        EXPECT_TRUE(HasContent(picture.toImage())) << w.name;
        Keep(picture, w.name);
    }
}
