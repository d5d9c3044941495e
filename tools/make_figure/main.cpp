// Draws the pictures of the windows and writes them into a folder (normally
// the source tree's resources/): the Figure tab's JPEG, the logo and the two
// cartoons as bitmaps. Run again after changing a drawing and commit the files.
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <cstdlib>

#include "pictures.h"

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_figure <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]) + "/";
    struct Output {
        const char* name;
        QImage picture;
        const char* format;
    };
    const Output outputs[] = {
        {"water_balance.jpg", DrawWaterBalanceFigure(), "JPG"},
        {"logo.bmp", DrawLogo(), "BMP"},
        {"output_cartoon.bmp", DrawOutputCartoon(), "BMP"},
        {"graphics_cartoon.bmp", DrawGraphicsCartoon(), "BMP"},
    };
    int failures = 0;
    for (const Output& output : outputs) {
        // Quality 92 keeps the lettering of the diagram crisp.
        if (!output.picture.save(folder + output.name, output.format, 92)) {
            std::fprintf(stderr, "could not write %s\n", output.name);
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
