// The Graphics page's fixed layout: the graph image over the whole page
// above the buttons, the cartoon at its lower right while there is no graph,
// and the five buttons; and the Output page's See graph button.
#include <QPixmap>

#include "mainwindow/main_form.h"
#include "output/page/page_button.h"
#include "platform/qt/handler_guard.h"
#include "resources/resource_texts.h"

namespace {

constexpr int kButtonTop = 454;
constexpr int kButtonHeight = 25;

QPushButton* NewButton(QWidget* page, const char* name, const char* caption, const char* hint, int left,
                       int width) {
    return NewPageButton(page, name, caption, hint, left, kButtonTop, width, kButtonHeight);
}

}  // namespace

void TMainForm::BuildGraphicsPage() {
    QWidget* page = Graphics_TabSheet;

    GraphImage = new QLabel(page);
    GraphImage->setObjectName("GraphImage");
    GraphImage->setGeometry(0, 0, 747, 447);
    // The picture is stretched to the image, whatever its own size.
    GraphImage->setScaledContents(true);
    GraphImage->hide();

    SaltImage2 = new QLabel(page);
    SaltImage2->setObjectName("SaltImage2");
    SaltImage2->setGeometry(593, 264, 142, 168);
    SaltImage2->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    QPixmap cartoon(QString::fromLatin1(kGraphicsCartoonPath));
    if (!cartoon.isNull()) {
        SaltImage2->setPixmap(cartoon.scaled(SaltImage2->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }

    GroupFileButton = NewButton(page, "GroupFileButton", "Group file",
                                "Opens another existing *PRN file with selected data for graphics", 245, 84);
    BindButtonToAction(GroupFileButton, GroupOpen);
    OutputFileButton =
        NewButton(page, "OutputFileButton", "Output file", "Open another existing output file", 341, 84);
    BindButtonToAction(OutputFileButton, OutputOpen);
    ShowSymbolsButton =
        NewButton(page, "ShowSymbolsButton", "Symbols", "Shows a list of output symbols", 437, 84);
    connect(ShowSymbolsButton, &QPushButton::clicked, this, Guarded([this] { ShowSymbolsButtonClick(); }));
    SaveGraph_Button =
        NewButton(page, "SaveGraph_Button", "Save graph", "Saves the graph as bitmap (*.BMP) file", 536, 89);
    BindButtonToAction(SaveGraph_Button, GraphSave);
    SeeGraphButton = NewButton(page, "SeeGraphButton", "Open graph ",
                               "Opens a graph (*.BMP file) that was saved previously", 640, 97);
    BindButtonToAction(SeeGraphButton, GraphOpen);

    // The File menu's item for Open graph.
    GraphOpen->setToolTip(QStringLiteral("Open a graphis file"));

    // The Output page is built first; its See graph button draws on this page.
    connect(ViewGraph_Button, &QPushButton::clicked, this, Guarded([this] { ViewGraph_ButtonClick(); }));
}
