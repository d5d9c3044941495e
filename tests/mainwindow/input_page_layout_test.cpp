// The input page as it is built: positions inside the scroll box, starting
// texts and states, the combos' items, and nothing overlapping. It also
// saves pictures of the tab (top, middle, bottom of the scroll box) for a
// look by eye (tests/support/screenshots.h).
#include <filesystem>
#include <string>

#include <QApplication>
#include <QPixmap>
#include <QScrollBar>

#include "mainwindow/input_page_fields.h"
#include "tests/mainwindow/input_page_fixture.h"
#include "tests/support/screenshots.h"

namespace {

TEST_F(InputPageTest, LineNumbersCaptionsAndFieldsStandAtTheirLines) {
    for (int L = 1; L <= 21; ++L) {
        EXPECT_EQ(form->LineLabels[L]->text().toStdString(), std::to_string(L));
        EXPECT_EQ(form->LineLabels[L]->pos(), QPoint(8, 48 * L - 21));
    }
    EXPECT_EQ(form->LineLabels[22]->text(), "end");
    EXPECT_EQ(form->LineLabels[22]->pos(), QPoint(8, 1015));

    // There are four rows of season fields, indexed from 1. Each row has its page line and the x
    // of its season 1, and each further season lies 72 to the right.
    const int rowLine[] = {0, 3, 11, 20, 21};
    const int rowLeft[] = {0, 40, 40, 256, 184};
    const char* rowCaption[] = {"", "Ts", "FsU", "SDu", "Frd"};
    for (int row = 1; row <= 4; ++row) {
        for (int s = 1; s <= 4; ++s) {
            const int left = rowLeft[row] + 72 * (s - 1);
            // Fields are 57 by 24, with their top 24 above the line's 48-pixel mark and their
            // caption 16 above the field. SDu 3, for instance, is at x 256 + 144 = 400, y 936.
            EXPECT_EQ(form->SeasonEdits[row][s]->geometry(), QRect(left, 48 * rowLine[row] - 24, 57, 24));
            EXPECT_EQ(form->SeasonLabels[row][s]->pos(), QPoint(left, 48 * rowLine[row] - 40));
            EXPECT_EQ(form->SeasonLabels[row][s]->text().toStdString(), rowCaption[row] + std::to_string(s));
            // CaptionOf must find each season field's own caption.
            EXPECT_EQ(CaptionOf(form->SeasonEdits[row][s]), form->SeasonLabels[row][s]);
        }
    }
    const char* first[] = {"A", "RcA", "PLc", "IaA", "IaB", "Prec", "FsA", "", "GWi", "SiU", "SoA", "PGw"};
    const char* second[] = {"B", "RcB", "IRo", "EpA", "EpB", "EpU", "FsB", "", "GWo", "SoU", "SoB", "FPw"};
    // Each season has two columns: c = 2s - 1 for the first symbol and 2s for the second. Column
    // 6, for instance, is season 3 at x 40 + 360 = 400, with its caption from the second list.
    for (int L = 4; L <= 15; ++L) {
        for (int c = 1; c <= 8; ++c) {
            if (L == 11) {
                EXPECT_EQ(form->GridEdits[L][c], nullptr);
                EXPECT_EQ(form->GridLabels[L][c], nullptr);
                continue;
            }
            const int s = (c + 1) / 2;
            EXPECT_EQ(form->GridEdits[L][c]->geometry(), QRect(40 + 72 * (c - 1), 48 * L - 24, 57, 24));
            EXPECT_EQ(form->GridLabels[L][c]->pos(), QPoint(40 + 72 * (c - 1), 48 * L - 40));
            EXPECT_EQ(form->GridLabels[L][c]->text().toStdString(),
                      (c % 2 == 1 ? first : second)[L - 4] + std::to_string(s));
        }
    }
    // Designed lines.
    EXPECT_EQ(form->Edit1_1->pos(), QPoint(40, 28));
    EXPECT_EQ(form->Combo6->pos(), QPoint(400, 28));
    EXPECT_EQ(form->Label1_6->pos(), QPoint(400, 8));
    EXPECT_EQ(form->Label1_5->pos(), QPoint(328, 10));
    EXPECT_EQ(form->ComboKy->pos(), QPoint(112, 76));
    EXPECT_EQ(form->Label2_2->pos(), QPoint(112, 58));
    EXPECT_EQ(form->Edit2_3->pos(), QPoint(328, 72));
    EXPECT_EQ(form->Label2_4->pos(), QPoint(400, 56));
    // Designed fields follow the same rule of 48 times the line less 24, so Edit16_6 stands at y
    // 744.
    EXPECT_EQ(form->Edit16_6->pos(), QPoint(400, 48 * 16 - 24));
    EXPECT_EQ(form->Label18_5->pos(), QPoint(328, 48 * 18 - 40));
    EXPECT_EQ(form->Edit20_3->pos(), QPoint(184, 48 * 20 - 24));
    EXPECT_EQ(form->Edit21_2->pos(), QPoint(112, 48 * 21 - 24));
    EXPECT_EQ(form->VersionNote->geometry(), QRect(488, 32, 183, 48));
    EXPECT_FALSE(Enabled(form->VersionNote));
    // The fixed area.
    EXPECT_EQ(form->ScrollBox1->geometry(), QRect(8, 144, 721, 297));
    EXPECT_EQ(form->WaitMemo->geometry(), QRect(520, 0, 201, 113));
    // The memo starts hidden.
    EXPECT_FALSE(Shown(form->WaitMemo));
    EXPECT_EQ(form->Title1_Edit->geometry().topLeft(), QPoint(112, 30));
    EXPECT_EQ(form->Title2_Edit->width(), 601);
    EXPECT_EQ(form->ExplainEdit2->geometry().topLeft(), QPoint(112, 102));
    EXPECT_EQ(form->Filesave_Button->pos(), QPoint(512, 454));
    EXPECT_EQ(form->FileOpen_Button->pos(), QPoint(616, 454));
    EXPECT_EQ(form->InputSymbols_Button->pos(), QPoint(318, 454));
    EXPECT_EQ(form->KrHelpButton->pos(), QPoint(416, 454));
    EXPECT_EQ(form->Filesave_Button->text(), " Save / run ");
    EXPECT_FALSE(Shown(form->Filename_Label));
}

// Every designed field starts with its default text and enabled.
TEST_F(InputPageTest, StartingTextsAndStates) {
    struct Start {
        QLineEdit* field;
        const char* text;
    };
    const Start starts[] = {
        {form->Edit1_1, "100"},   {form->Edit2_1, "10"},   {form->Edit2_3, "8"},     {form->Edit2_4, "8"},
        {form->Edit16_1, "1"},    {form->Edit16_2, "0.5"}, {form->Edit16_3, "2"},    {form->Edit16_4, "0.5"},
        {form->Edit16_5, "3"},    {form->Edit16_6, "0.5"}, {form->Edit17_1, "0.05"}, {form->Edit17_2, "0.7"},
        {form->Edit17_3, "0.05"}, {form->Edit17_4, "0.8"}, {form->Edit17_5, "0.08"}, {form->Edit17_6, "0.9"},
        {form->Edit18_1, "1"},    {form->Edit18_2, "1"},   {form->Edit18_3, "0.5"},  {form->Edit18_4, "0.5"},
        {form->Edit18_5, "0"},    {form->Edit19_1, "2"},   {form->Edit19_2, "2"},    {form->Edit19_3, "2"},
        {form->Edit19_4, "1"},    {form->Edit19_5, "2"},   {form->Edit20_1, "1.2"},  {form->Edit20_2, "0.002"},
        {form->Edit20_3, "0.001"}, {form->Edit21_1, "1"},  {form->Edit21_2, "1"},
    };
    for (const Start& st : starts) {
        EXPECT_EQ(Text(st.field), st.text) << st.field->objectName().toStdString();
        EXPECT_TRUE(Enabled(st.field));
    }
    // Season rows start with values for seasons 1 and 2, which are enabled together with their
    // captions. Seasons 3 and 4 hold -1 and are disabled, in step with Combo2 starting at its
    // second item, 2.
    const char* seasonStart[] = {"", "6", "0.8", "0", "0"};
    for (int row = 1; row <= 4; ++row) {
        for (int s = 1; s <= 4; ++s) {
            EXPECT_EQ(Text(form->SeasonEdits[row][s]), s <= 2 ? seasonStart[row] : "-1");
            EXPECT_EQ(Enabled(form->SeasonEdits[row][s]), s <= 2);
            EXPECT_EQ(Enabled(form->SeasonLabels[row][s]), s <= 2);
        }
    }
    for (int L = 4; L <= 15; ++L) {
        if (L == 11) continue;
        for (int c = 1; c <= 8; ++c) {
            const char* expected = c > 4 ? "-1" : L != 4 ? "0" : c % 2 == 1 ? "0.4" : "0.3";
            EXPECT_EQ(Text(form->GridEdits[L][c]), expected) << L << " " << c;
            EXPECT_EQ(Enabled(form->GridEdits[L][c]), c <= 4);
            EXPECT_EQ(Enabled(form->GridLabels[L][c]), c <= 4);
        }
    }
    struct ComboStart {
        QComboBox* combo;
        QStringList items;
        int selected;
    };
    // These are each combo's items in order and the index of the one selected at start.
    const ComboStart combos[] = {
        {form->Combo2, {"1", "2", "3", "4"}, 1},
        {form->Combo3, {"no", "yes"}, 1},
        {form->Combo4, {"no", "yes"}, 0},
        {form->Combo5, {"0", "1", "2", "3", "4", "5", "6", "7"}, 4},
        {form->Combo6, {"no", "yes"}, 1},
        {form->ComboKy, {"no", "yes"}, 0},
    };
    for (const ComboStart& c : combos) {
        QStringList items;
        for (int i = 0; i < c.combo->count(); ++i) items << c.combo->itemText(i);
        EXPECT_EQ(items, c.items) << c.combo->objectName().toStdString();
        EXPECT_EQ(c.combo->currentIndex(), c.selected) << c.combo->objectName().toStdString();
    }
}

// The area field has a tooltip but leaves the explanation as the previous field left it.
TEST_F(InputPageTest, TheAreaFieldShowsNoHintWhenEntered) {
    if (!ShowInputPageAndEnter(form->Edit2_1)) GTEST_SKIP() << "the window did not get the focus";
    EXPECT_EQ(Text(form->ExplainEdit2), "Nr of years for the model to run");
    form->Edit1_1->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(Text(form->ExplainEdit2), "Nr of years for the model to run");
    form->hide();
}

TEST_F(InputPageTest, NothingOnThePageOverlaps) {
    form->show();
    form->PageControl1->setCurrentIndex(TMainForm::kInputTab);
    QApplication::processEvents();
    // Only direct children of the scroll box content are compared, so each widget counts once.
    const QList<QWidget*> all = form->ScrollBoxContent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    const QRect content(QPoint(0, 0), form->ScrollBoxContent->size());
    for (QWidget* w : all) {
        EXPECT_TRUE(content.contains(w->geometry())) << w->objectName().toStdString();
        if (auto* label = qobject_cast<QLabel*>(w)) {
            // The whole caption is readable.
            if (label->wordWrap()) {
                // A wrapping caption needs the height its width calls for; any other caption needs
                // its full size hint.
                EXPECT_GE(label->height(), label->heightForWidth(label->width())) << label->text().toStdString();
            } else {
                EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
                EXPECT_GE(label->height(), label->sizeHint().height()) << label->text().toStdString();
            }
        }
    }
    // Every pair is compared once, since j starts after i. The message names both widgets and
    // their captions.
    for (int i = 0; i < all.size(); ++i) {
        for (int j = i + 1; j < all.size(); ++j) {
            EXPECT_FALSE(all[i]->geometry().intersects(all[j]->geometry()))
                << all[i]->objectName().toStdString() << " '"
                << (qobject_cast<QLabel*>(all[i]) ? qobject_cast<QLabel*>(all[i])->text().toStdString() : "")
                << "' and " << all[j]->objectName().toStdString() << " '"
                << (qobject_cast<QLabel*>(all[j]) ? qobject_cast<QLabel*>(all[j])->text().toStdString() : "")
                << "'";
        }
    }
    // The fixed area lies inside the tab, the memo over the titles only.
    const QRect tab(QPoint(0, 0), form->Input_TabSheet->size());
    // These widgets lie outside the scroll box and must fit the tab as it is shown.
    for (QWidget* w : {static_cast<QWidget*>(form->ScrollBox1), static_cast<QWidget*>(form->Filesave_Button),
                       static_cast<QWidget*>(form->FileOpen_Button), static_cast<QWidget*>(form->ExplainEdit2)}) {
        EXPECT_TRUE(tab.contains(w->geometry())) << w->objectName().toStdString() << " outside the tab of "
                                                 << tab.width() << " x " << tab.height();
    }
    form->hide();
}

TEST_F(InputPageTest, PicturesOfTheTab) {
    form->show();
    form->PageControl1->setCurrentIndex(TMainForm::kInputTab);
    // A data set with three seasons and drains, season 4 disabled.
    DataMod.Ns = 3;
    DataMod.Kd = 1;
    DataMod.Kf = 1;
    for (int s = 1; s <= 3; ++s) {
        DataMod.Ts[s] = 4;
        DataMod.A[s] = 0.3;
        DataMod.B[s] = 0.5;
        DataMod.Gw[s] = s == 2 ? 0 : 0.05;
    }
    DataMod.Ny = 20;
    // The data set is put on the page and its rules applied before any picture is taken. Entering
    // IaA 1 then fills both explanation lines.
    form->ShowResponseInputs();
    form->ShowInputData();
    form->ApplyInputRules();
    form->EditEnter(form->GridEdits[7][1]);
    QApplication::processEvents();
    QScrollBar* bar = form->ScrollBox1->verticalScrollBar();
    // The middle is the midpoint of the bar's range, rounded down.
    const std::pair<const char*, int> positions[] = {
        {"top", bar->minimum()}, {"middle", (bar->minimum() + bar->maximum()) / 2}, {"bottom", bar->maximum()}};
    for (const auto& [name, value] : positions) {
        bar->setValue(value);
        QApplication::processEvents();
        // Each picture is the whole window at one scroll position.
        const QPixmap picture = form->grab();
        ASSERT_FALSE(picture.isNull());
        SaveShot(picture, std::string("input_page_") + name);
    }
    // A maximum above zero proves the lines are taller than the box.
    EXPECT_GT(bar->maximum(), 0);  // the lines do not fit the box: it scrolls
    form->hide();
}

}  // namespace
