// The Output page's fixed layout: the memo for the texts, the cartoon shown
// while nothing is loaded, the seven buttons and the (hidden) group panel.
#include <QFont>
#include <QFrame>
#include <QPixmap>

#include "mainwindow/main_form.h"
#include "output/page/page_button.h"
#include "platform/qt/handler_guard.h"
#include "resources/resource_texts.h"

namespace {

constexpr int kButtonTop = 8;
constexpr int kButtonHeight = 25;
constexpr int kMemoTop = 40;
constexpr int kPageWidth = 747;   // pixels inside the page control
constexpr int kPageHeight = 482;

QPushButton* NewButton(QWidget* page, const char* name, const char* caption, const char* hint, int left,
                       int width) {
    return NewPageButton(page, name, caption, hint, left, kButtonTop, width, kButtonHeight);
}

}  // namespace

void TMainForm::BuildOutputPage() {
    QWidget* page = Output_TabSheet;
    page->setToolTip(QStringLiteral("Save the selected data in a *.PRN file"));

    Output_Memo = new QPlainTextEdit(page);
    Output_Memo->setObjectName("Output_Memo");
    Output_Memo->setGeometry(8, kMemoTop, kPageWidth - 16, kPageHeight - kMemoTop - 8);
    Output_Memo->setReadOnly(true);
    Output_Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    Output_Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Output_Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The result file's columns line up only in a fixed-pitch face; where the
    // named face is missing the type-writer hint picks the system's own.
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPixelSize(13);
    Output_Memo->setFont(font);
    Output_Memo->hide();

    SaltImage1 = new QLabel(page);
    SaltImage1->setObjectName("SaltImage1");
    QPixmap cartoon(QString::fromLatin1(kOutputCartoonPath));
    if (!cartoon.isNull()) {
        SaltImage1->setPixmap(cartoon);
        SaltImage1->setGeometry(kPageWidth - 8 - cartoon.width(), kPageHeight - 8 - cartoon.height(),
                                cartoon.width(), cartoon.height());
    } else {
        SaltImage1->setGeometry(kPageWidth - 208, kPageHeight - 158, 200, 150);
    }

    // A shown memo is never covered by the picture (both can be visible while
    // input errors are listed).
    Output_Memo->raise();

    OutputFile_Button =
        NewButton(page, "OutputFile_Button", "Open output file", "Open an existing output file", 8, 105);
    BindButtonToAction(OutputFile_Button, OutputOpen);
    Group_Button = NewButton(page, "Group_Button", "Output groups", "Select output data", 118, 97);
    SaveGroupButton =
        NewButton(page, "SaveGroupButton", "Save group", "Save the selected data to a *.PRN file", 220, 90);
    BindButtonToAction(SaveGroupButton, GroupSave);
    GroupOpenButton = NewButton(page, "GroupOpenButton", "Group file",
                                "Select an existing saved group file with selected output data", 315, 90);
    BindButtonToAction(GroupOpenButton, GroupOpen);
    ViewGraph_Button =
        NewButton(page, "ViewGraph_Button", "See graph", "See the graph of the selected output data", 410, 90);
    CloseOutput_Button =
        NewButton(page, "CloseOutput_Button", "Close output", "Close the present output file", 505, 97);
    connect(CloseOutput_Button, &QPushButton::clicked, this, Guarded([this] { CloseOutput_ButtonClick(); }));
    OutputSymbols_Button = NewButton(page, "OutputSymbols_Button", "Symbols",
                                     "See a list of symbols used in the output", 607, 80);
    connect(OutputSymbols_Button, &QPushButton::clicked, this,
            Guarded([this] { OutputSymbols_ButtonClick(); }));

    auto* panel = new QFrame(page);
    panel->setFrameShape(QFrame::StyledPanel);
    Panel1 = panel;
    Panel1->setObjectName("Panel1");
    Panel1->setGeometry(8, kMemoTop, 360, 300);
    Panel1->hide();
    BuildGroupPanel();
    connect(Group_Button, &QPushButton::clicked, this, Guarded([this] { Group_ButtonClick(); }));
}
