// The Graphics page's show handler and commands: Symbols, Save graph and
// Open graph.
#include <QPixmap>

#include "dataset/datamod.h"
#include "mainwindow/application_windows.h"
#include "mainwindow/main_form.h"
#include "mainwindow/save_run_file_rules.h"
#include "mainwindow/output_symbols_form.h"
#include "platform/core/file_system.h"
#include "platform/core/services.h"
#include "platform/qt/graph_picture.h"

void TMainForm::Graphics_TabSheetShow() {
    // Save/run belongs to the Input page.
    InputSave->setEnabled(false);
    ShowStatus("Graphics presentations of output data can be seen and saved. Use \"Output file\" to open an "
               "output file and make graphs.");
    if (GroupReady) {
        SaltImage2->hide();
        return;
    }
    // Without a group the buttons that serve a drawn graph are withdrawn; the
    // Save graph action with its button, so its shortcut saves nothing hidden.
    GraphSave->setEnabled(false);
    ShowSymbolsButton->setEnabled(false);
    if (GraphPictureOpened) {
        // An opened picture stays, as a drawn graph does.
        SaltImage2->hide();
        return;
    }
    GraphImage->hide();
    SaltImage2->show();
}

void TMainForm::ShowSymbolsButtonClick() { ShowWindowInFront(OutputSymbolsForm); }

void TMainForm::GraphSave_Execute() {
    // Nothing drawn or opened: nothing to save (the action is disabled then,
    // but a command may still reach here).
    if (GraphPicture.isNull()) {
        ShowMessage("The graph was not saved");
        return;
    }
    // The bitmap is not the current file: Print goes on handing on the one in hand.
    std::string fileName;
    for (;;) {
        if (!GraphSave_Dialog.Execute()) {
            ShowMessage("The graph was not saved");
            return;
        }
        // Always a bitmap under a bitmap's name, whatever extension was typed.
        fileName = GraphFileNameFor(GraphSave_Dialog.FileName);
        if (FileExists(fileName) && !DataMod.AskYesNo(kOverwriteQuestion)) return;
        if (!TooManyDots(fileName)) break;
        ShowMessage(kTooManyDotsMessage);
    }
    std::string error;
    if (!SaveGraphBitmap(GraphPicture, fileName, error)) {
        ShowMessage(error);
        return;
    }
    ShowMessage("The graph was saved in  " + fileName);
}

void TMainForm::GraphOpen_Execute() {
    if (!GraphOpen_Dialog.Execute()) {
        ShowMessage("No image file was selected");
        return;
    }
    const std::string path = GraphOpen_Dialog.FileName;
    if (!FileExists(path)) {
        ShowMessage(kFileDoesNotExistMessage);
        return;
    }
    // A picture that cannot be read leaves the one held and the page as they were.
    QImage picture;
    std::string error;
    if (!LoadGraphPicture(path, picture, error)) {
        ShowMessage(error);
        return;
    }
    GraphPicture = picture;
    GraphPictureOpened = true;
    GraphImage->setPixmap(QPixmap::fromImage(GraphPicture));
    // Shown whether or not a group is ready; the buttons as the show handler leaves them.
    PageControl1->setCurrentWidget(Graphics_TabSheet);
    GraphImage->show();
    SaltImage2->hide();
}
