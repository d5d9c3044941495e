// The output-group panel of the Output page and its commands: "Output
// groups" opens it, Cancel closes it, Go extracts the selected category from
// the result file the page shows and puts its table (or the frequency text)
// in the memo.
#include <QFont>

#include "dataset/datamod.h"
#include "mainwindow/main_form.h"
#include "output/core/group_commands.h"
#include "output/core/group_table.h"
#include "output/page/output_page_memo.h"
#include "platform/qt/handler_guard.h"

namespace {

constexpr int kFrameLeft = 8;
constexpr int kFrameTop = 4;
constexpr int kFrameWidth = 344;
constexpr int kFrameHeight = 262;
constexpr int kRadioLeft = 20;
constexpr int kRadioTop = 24;
constexpr int kRadioPitch = 18;  // pixels from one radio button to the next
constexpr int kRadioWidth = 320;
constexpr int kButtonTop = 269;

}  // namespace

void TMainForm::BuildGroupPanel() {
    // The panel lies over the memo: it paints its own background.
    Panel1->setAutoFillBackground(true);
    // A frame only: the radio buttons are the panel's children, so they
    // exclude one another there.
    RadioGroup1 = new QGroupBox(QStringLiteral("Output categories"), Panel1);
    RadioGroup1->setObjectName("RadioGroup1");
    RadioGroup1->setGeometry(kFrameLeft, kFrameTop, kFrameWidth, kFrameHeight);
    for (int n = 1; n <= kGroupCategoryCount; ++n) {
        auto* button = new QRadioButton(QString::fromLatin1(GroupCategoryOf(n).caption), Panel1);
        button->setObjectName(QStringLiteral("RadioButton%1").arg(n));
        button->setGeometry(kRadioLeft, kRadioTop + kRadioPitch * (n - 1), kRadioWidth, kRadioPitch);
        RadioButtons[n] = button;
    }
    RadioButtons[1]->setChecked(true);

    Go_Button = new QPushButton(QStringLiteral("Go"), Panel1);
    Go_Button->setObjectName("Go_Button");
    QFont bold = Go_Button->font();
    bold.setBold(true);
    Go_Button->setFont(bold);
    Go_Button->setGeometry(100, kButtonTop, 75, 25);
    connect(Go_Button, &QPushButton::clicked, this, Guarded([this] { Go_ButtonClick(); }));

    Cancel_Button = new QPushButton(QStringLiteral("Cancel"), Panel1);
    Cancel_Button->setObjectName("Cancel_Button");
    Cancel_Button->setGeometry(185, kButtonTop, 75, 25);
    connect(Cancel_Button, &QPushButton::clicked, this, Guarded([this] { Cancel_ButtonClick(); }));
}

int TMainForm::SelectedGroupCategory() const {
    for (int n = 1; n <= kGroupCategoryCount; ++n)
        if (RadioButtons[n]->isChecked()) return n;
    return 0;
}

void TMainForm::Group_ButtonClick() {
    SaveGroupButton->hide();
    ViewGraph_Button->hide();
    Panel1->show();
    Panel1->raise();
}

void TMainForm::Cancel_ButtonClick() { Panel1->hide(); }

void TMainForm::Go_ButtonClick() {
    ViewGraph_Button->setEnabled(true);
    SaveGroupButton->show();
    ViewGraph_Button->show();
    const int category = SelectedGroupCategory();
    if (category == 0) return;
    // The result file the memo shows, not whatever the current name became
    // since (an input file opened meanwhile, for one).
    const std::string resultFile = ResultInHand.empty() ? DataMod.FileName : ResultInHand;

    // The same command as the windowless tool's: the table (or the frequency
    // text) and the group it leaves in hand.
    std::vector<std::string> lines;
    switch (RunGroupCategory(DataMod, category, resultFile, lines)) {
        case GroupGoOutcome::FrequencyText:
            ShowGroupText(lines);
            ViewGraph_Button->setEnabled(false);
            break;
        case GroupGoOutcome::Table:
            ShowGroupText(lines);
            GroupReady = true;
            break;
        case GroupGoOutcome::Failed:
            // Nothing to save or draw after a failed extraction or read: the
            // group in hand may not belong to the text shown.
            SaveGroupButton->hide();
            ViewGraph_Button->hide();
            break;
    }
}

void TMainForm::ShowGroupText(const std::vector<std::string>& lines) {
    Panel1->hide();
    Output_Memo->hide();
    SetMemoLines(Output_Memo, lines);
    Output_Memo->show();
}
