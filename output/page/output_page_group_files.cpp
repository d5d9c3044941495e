// Save group and Group file: the group in hand (or the frequency text) to a
// .prn file for spreadsheet use, and a .prn file back into the group in hand
// for its graph.
#include "dataset/datamod.h"
#include "mainwindow/main_form.h"
#include "mainwindow/save_run_file_rules.h"
#include "output/core/group_commands.h"
#include "output/core/group_files.h"
#include "output/core/group_table.h"
#include "output/page/output_page_memo.h"
#include "platform/core/file_system.h"
#include "platform/core/services.h"

bool TMainForm::AskGroupFileName(std::string& fileName) {
    DialogCancelled = false;
    if (!GroupSave_Dialog.Execute()) {
        DialogCancelled = true;
        return false;
    }
    fileName = GroupFileNameFor(GroupSave_Dialog.FileName);
    if (FileExists(fileName)) return DataMod.AskYesNo(kOverwriteQuestion);
    return true;
}

void TMainForm::GroupSave_Execute() {
    ShowStatus("Group data are saved as *.PRN files for spreadsheet use");
    // The group file is not the current file: Print goes on handing on the one in hand.
    std::string fileName;
    for (;;) {
        const bool write = AskGroupFileName(fileName);
        if (!write || DialogCancelled) {
            ShowMessage("The group data were not saved");
            return;
        }
        if (!TooManyDots(fileName)) break;
        ShowMessage(kTooManyDotsMessage);
    }
    const bool frequency = RadioButtons[kFrequencyCategory]->isChecked();
    if (!WriteGroupData(DataMod, frequency, fileName)) return;
    ShowMessage("The group data are saved in " + fileName);
}

void TMainForm::GroupOpen_Execute() {
    if (!GroupOpen_Dialog.Execute()) {
        ShowMessage("No output group was selected");
        return;
    }
    DataMod.FileName = GroupOpen_Dialog.FileName;
    if (!FileExists(DataMod.FileName)) {
        ShowMessage(kFileDoesNotExistMessage);
        PageControl1->setCurrentWidget(Output_TabSheet);
        return;
    }
    // No result file is in hand any more to extract other groups from.
    Panel1->hide();
    Output_Memo->hide();
    std::vector<std::string> memo;
    // The user sees the file's text, whatever it holds, before the group is read from it.
    const GroupOpenOutcome outcome = OpenGroupFile(DataMod, DataMod.FileName, memo, [this, &memo] {
        SetMemoLines(Output_Memo, memo);
        Output_Memo->show();
    });
    if (outcome == GroupOpenOutcome::CannotRead) {
        // The reader has shown its message; nothing read is there to save or draw.
        ViewGraph_Button->hide();
        SaveGroupButton->hide();
        return;
    }
    // The file's text is the page's now: a run still waiting to be shown does not take its place.
    SetPendingRunAside();

    switch (outcome) {
        case GroupOpenOutcome::NotGroupFile:
            OutputLoaded = false;
            DataMod.NotGroupFile = false;
            PageControl1->setCurrentWidget(Output_TabSheet);
            ViewGraph_Button->hide();
            SaveGroupButton->hide();
            Group_Button->hide();
            return;
        case GroupOpenOutcome::BadContent:
            // The group in hand stays as it was, but it is not this file's.
            ViewGraph_Button->hide();
            SaveGroupButton->hide();
            PageControl1->setCurrentWidget(Output_TabSheet);
            return;
        case GroupOpenOutcome::Opened:
        case GroupOpenOutcome::CannotRead:
            break;
    }
    ViewGraph_Button->show();
    ViewGraph_Button->setEnabled(true);
    SaveGroupButton->show();
    Group_Button->show();
    Group_Button->setEnabled(false);
    CloseOutput_Button->show();
    OutputSymbols_Button->show();
    OutputLoaded = true;
    PageControl1->setCurrentWidget(Output_TabSheet);
}
