// The standard edit actions of the Edit menu act on the focused edit field
// and are enabled only where they apply.
#include <QClipboard>
#include <QLineEdit>

#include "tests/mainwindow/shell_fixture.h"

namespace {

// An edit field of the main window to work in, focused, with its text selected.
QLineEdit* FocusedField(const QString& text) {
    auto* field = new QLineEdit(MainForm->Intro_Tabsheet);
    field->setGeometry(610, 200, 120, 24);
    field->show();
    field->setText(text);
    MainForm->activateWindow();
    field->setFocus();
    QApplication::processEvents();
    field->selectAll();
    return field;
}

void RefreshEditMenu() { emit MainForm->EditMenu->aboutToShow(); }

}  // namespace

TEST_F(ShellTest, EditActionsWorkOnTheFocusedField) {
    ShowMainWindow();
    QLineEdit* field = FocusedField("0.25");
    ASSERT_EQ(QApplication::focusWidget(), field);
    RefreshEditMenu();
    EXPECT_TRUE(MainForm->EditCopy1->isEnabled());
    EXPECT_TRUE(MainForm->EditCut1->isEnabled());
    EXPECT_TRUE(MainForm->EditDelete1->isEnabled());

    MainForm->EditCut1->trigger();
    EXPECT_EQ(field->text().toStdString(), "");
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "0.25");
    RefreshEditMenu();
    EXPECT_FALSE(MainForm->EditCut1->isEnabled());  // nothing selected now
    EXPECT_TRUE(MainForm->EditPaste1->isEnabled());

    MainForm->EditPaste1->trigger();
    EXPECT_EQ(field->text().toStdString(), "0.25");
    field->selectAll();
    MainForm->EditCopy1->trigger();
    MainForm->EditDelete1->trigger();
    EXPECT_EQ(field->text().toStdString(), "");
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "0.25");
}

TEST_F(ShellTest, EditActionsLeaveAReadOnlyFieldAlone) {
    ShowMainWindow();
    QLineEdit* field = FocusedField("fixed");
    field->setReadOnly(true);
    field->selectAll();
    RefreshEditMenu();
    EXPECT_TRUE(MainForm->EditCopy1->isEnabled());
    EXPECT_FALSE(MainForm->EditCut1->isEnabled());
    EXPECT_FALSE(MainForm->EditDelete1->isEnabled());
    EXPECT_FALSE(MainForm->EditPaste1->isEnabled());
    MainForm->EditDelete1->trigger();  // a shortcut may still reach it
    EXPECT_EQ(field->text().toStdString(), "fixed");
}
