// The file dialogs: the folder they open in before and after a dialog, the
// accepted file's folder becoming current, and Qt's own dialog with the
// settings the program needs (case-blind filters, no overwrite question,
// the default extension).
#include <filesystem>

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QTimer>

#include "platform/core/file_system.h"
#include "platform/qt/file_dialog_service.h"
#include "tests/mainwindow/shell_fixture.h"
#include "tests/support/modal_watchdog.h"

namespace {

std::vector<const FileDialog*> AllDialogs() {
    return {&MainForm->InputOpen_Dialog, &MainForm->InputSave_Dialog, &MainForm->OutputOpen_Dialog,
            &MainForm->GraphOpen_Dialog, &MainForm->GraphSave_Dialog, &MainForm->GroupOpen_Dialog,
            &MainForm->GroupSave_Dialog};
}

}  // namespace

TEST_F(ShellTest, DialogsOpenInTheStartUpFolderThenInTheFolderChosenLast) {
    std::filesystem::create_directory(start.File("data"));
    start.Write("data/a.inp", "x");

    // Before any dialog: every dialog opens in the start-up folder.
    for (const FileDialog* d : AllDialogs()) EXPECT_EQ(d->InitialDir, start.Path());

    // An accepted dialog makes the chosen file's folder current ...
    dialogs.Choose(start.File("data/a.inp"));
    ASSERT_TRUE(MainForm->InputOpen_Dialog.Execute());
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].initialFolder, start.Path());
    EXPECT_EQ(dialogs.requests[0].filter, "Input files (*.inp)|*.inp");
    EXPECT_EQ(dialogs.requests[0].defaultExt, "inp");
    EXPECT_EQ(MainForm->InputOpen_Dialog.FileName, start.File("data/a.inp"));
    EXPECT_EQ(CurrentFolder(), start.File("data"));

    // ... and the commands move all seven dialogs there.
    MainForm->CurrentFolder = CurrentFolder();
    MainForm->SetDialogFolders(MainForm->CurrentFolder);
    for (const FileDialog* d : AllDialogs()) EXPECT_EQ(d->InitialDir, start.File("data"));
    dialogs.Cancel();
    EXPECT_FALSE(MainForm->GroupSave_Dialog.Execute());
    EXPECT_EQ(dialogs.requests.back().initialFolder, start.File("data"));
    EXPECT_EQ(dialogs.requests.back().kind, FileDialogKind::Save);
}

TEST_F(ShellTest, CancelledDialogLeavesTheCurrentFolderAndTheFileName) {
    MainForm->OutputOpen_Dialog.FileName = "before.res";
    dialogs.Cancel();
    EXPECT_FALSE(MainForm->OutputOpen_Dialog.Execute());
    EXPECT_EQ(CurrentFolder(), start.Path());
    EXPECT_EQ(MainForm->OutputOpen_Dialog.FileName, "before.res");
}

TEST(FileDialogWithoutService, IsCancelled) {
    FileDialog dialog(FileDialogKind::Open, "Input files (*.inp)|*.inp", "inp");
    EXPECT_FALSE(dialog.Execute());
}

TEST(QtNameFilters, FromDescriptionPatternPairs) {
    struct Row {
        const char* filter;
        QStringList expected;
    };
    const Row rows[] = {
        {"Input files (*.inp)|*.inp", {"Input files (*.inp)"}},
        {"PRN files (*.prn)|*.prn", {"PRN files (*.prn)"}},
        {"Pictures|*.bmp;*.jpg", {"Pictures (*.bmp *.jpg)"}},
        {"Result files (*.res)|*.res|All files (*.*)|*.*", {"Result files (*.res)", "All files (*.*)"}},
        {"", {"All files (*)"}},
    };
    for (const Row& r : rows) EXPECT_EQ(QtNameFilters(r.filter), r.expected) << r.filter;
}

namespace {

// Runs the real dialog; `act` gets it once it is open (from the loop) and
// must accept or reject it.
std::optional<std::string> RunQtDialog(const FileDialogRequest& request,
                                       const std::function<void(QFileDialog*)>& act) {
    QTimer poll;
    bool acted = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || acted) return;
        acted = true;
        act(dialog);
    });
    poll.start(20);
    ModalWatchdog watchdog("dialog");
    QtFileDialogService service;
    return service.RunFileDialog(request);
}

// The names the dialog lists in its current folder, once it has read it.
QStringList ListedNames(QFileDialog* dialog) {
    auto* view = dialog->findChild<QListView*>("listView");
    QStringList names;
    if (view == nullptr) return names;
    for (int attempt = 0; attempt < 200 && names.isEmpty(); ++attempt) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QModelIndex root = view->rootIndex();
        for (int row = 0; row < view->model()->rowCount(root); ++row) {
            names << view->model()->index(row, 0, root).data().toString();
        }
    }
    return names;
}

// Types a name into the dialog's name field, as the user does, and accepts.
void TypeAndAccept(QFileDialog* dialog, const QString& name) {
    auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(edit, nullptr);
    edit->setText(name);
    static_cast<QDialog*>(dialog)->accept();  // public in QDialog, dispatched to the dialog
}

}  // namespace

TEST(QtFileDialog, OpenListsExtensionsInEitherCaseAndStartsInTheFolderAsked) {
    TempFolder folder;
    folder.Write("a.INP", "x");
    folder.Write("b.inp", "x");
    folder.Write("c.txt", "x");
    FileDialogRequest request{FileDialogKind::Open, "Input files (*.inp)|*.inp", "inp", folder.Path(), ""};
    QStringList listed;
    bool native = true;
    QString directory;
    std::optional<std::string> chosen = RunQtDialog(request, [&](QFileDialog* d) {
        native = !d->testOption(QFileDialog::DontUseNativeDialog);
        directory = d->directory().absolutePath();
        listed = ListedNames(d);
        TypeAndAccept(d, "a.INP");
    });
    EXPECT_FALSE(native);
    EXPECT_EQ(directory.toStdString(), folder.Path());
    EXPECT_TRUE(listed.contains("a.INP")) << listed.join(",").toStdString();
    EXPECT_TRUE(listed.contains("b.inp"));
    EXPECT_FALSE(listed.contains("c.txt"));
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, folder.File("a.INP"));
}

TEST(QtFileDialog, SaveAddsTheDefaultExtensionAndAsksNoOverwriteQuestion) {
    TempFolder folder;
    folder.Write("old.prn", "x");
    FileDialogRequest request{FileDialogKind::Save, "PRN files (*.prn)|*.prn", "prn", folder.Path(), ""};
    bool confirms = true;
    std::optional<std::string> fresh = RunQtDialog(request, [&](QFileDialog* d) {
        confirms = !d->testOption(QFileDialog::DontConfirmOverwrite);
        TypeAndAccept(d, "table");
    });
    EXPECT_FALSE(confirms);
    ASSERT_TRUE(fresh.has_value());
    EXPECT_EQ(*fresh, folder.File("table.prn"));

    // An existing file is accepted as it is: the program asks its own question.
    std::optional<std::string> existing = RunQtDialog(request, [&](QFileDialog* d) {
        TypeAndAccept(d, "old.prn");
    });
    ASSERT_TRUE(existing.has_value());
    EXPECT_EQ(*existing, folder.File("old.prn"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(QtFileDialog, CancelGivesNothing) {
    TempFolder folder;
    FileDialogRequest request{FileDialogKind::Open, "Result files (*.res)|*.res", "res", folder.Path(), ""};
    EXPECT_FALSE(RunQtDialog(request, [](QFileDialog* d) { d->reject(); }).has_value());
}
