// The Output page's commands: Open output file, Close output and Symbols.
#include "run/model_run.h"
#include "dataset/datamod.h"
#include "mainwindow/application_windows.h"
#include "mainwindow/main_form.h"
#include "mainwindow/save_run_file_rules.h"
#include "mainwindow/output_symbols_form.h"
#include "mainwindow/warning_form.h"
#include "output/page/output_page_memo.h"
#include "platform/core/file_system.h"
#include "platform/core/services.h"

void TMainForm::OutputOpen_Execute() {
    // The view goes until a file is read.
    Output_Memo->hide();
    Panel1->hide();
    SaveGroupButton->hide();
    ViewGraph_Button->hide();
    // The dialog; when cancelled the other controls stay as they are until the page is shown anew.
    if (!OutputOpen_Dialog.Execute()) {
        ShowMessage("No output file was selected");
        OutputLoaded = false;
        return;
    }
    // The chosen file must exist.
    DataMod.FileName = OutputOpen_Dialog.FileName;
    if (!FileExists(DataMod.FileName)) {
        ShowMessage(kFileDoesNotExistMessage);
        return;
    }
    // Reading it; the reader has shown its message.
    if (!DataMod.ReadTextFile(DataMod.FileName)) return;
    // The status text ("Output group" without the s, unlike the page's own text.)
    ShowStatus("Click \"Output group\" or \"Group file\" to see graphs. Alternatively click \"Output file\" to "
               "open an output file to make graphs.");
    // The file's text.
    SetMemoLines(Output_Memo, DataMod.Lines, DataMod.LineCount);
    Output_Memo->show();
    OutputLoaded = true;
    ResultInHand = DataMod.FileName;
    // The buttons of a loaded file.
    GroupOpenButton->show();
    CloseOutput_Button->show();
    OutputSymbols_Button->show();
    Group_Button->show();
    Group_Button->setEnabled(true);
    ViewGraph_Button->hide();
    SaltImage1->hide();
    GroupReady = false;
    if (WarningForm != nullptr) WarningForm->hide();
    // The dialogs' next folder; the dialog made the chosen file's folder current.
    CurrentFolder = ::CurrentFolder();
    SetDialogFolders(CurrentFolder);
    // The page itself: when the page was not current its show handler runs
    // and sets its own status text; a run still waiting to be shown does not
    // take this file's place.
    SetPendingRunAside();
    PageControl1->setCurrentWidget(Output_TabSheet);
}

void TMainForm::CloseOutput_ButtonClick() {
    // What is left of an ended series' state goes. The output view itself
    // stays as it is, so the page shows the same output when it is shown again.
    ModelRun.CloseOutput();
    PageControl1->setCurrentWidget(Input_TabSheet);
}

void TMainForm::OutputSymbols_ButtonClick() { ShowWindowInFront(OutputSymbolsForm); }
