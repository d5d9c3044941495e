// The Output page's show handler: it shows a finished run (its errors, its
// warnings, its result text) and sets the page's buttons; the warning window
// is filled here too. A file the user opens sets the run aside instead. It
// tells the run that it was seen; the run's files and life are the run's.
#include "dataset/datamod.h"
#include "mainwindow/main_form.h"
#include "mainwindow/save_run_file_rules.h"
#include "run/model_run.h"
#include "mainwindow/warning_form.h"
#include "output/page/output_page_memo.h"
#include "platform/core/file_system.h"
#include "platform/core/services.h"

namespace {

// The warning lines between two empty lines; the memo is hidden while it is
// filled and the window stays open (not modal) while the user works on.
void ShowWarningWindow(const LineSet& lines, std::int32_t count) {
    if (WarningForm == nullptr) return;
    QPlainTextEdit* memo = WarningForm->WarningMemo;
    memo->hide();
    std::vector<std::string> text;
    text.reserve(static_cast<std::size_t>(count) + 2);
    text.emplace_back();
    for (std::int32_t i = 0; i < count; ++i) text.push_back(lines[i]);
    text.emplace_back();
    SetMemoLines(memo, text);
    memo->show();
    WarningForm->show();
    WarningForm->raise();
}

}  // namespace

void TMainForm::SetPendingRunAside() {
    if (ModelRun.RunJustDone()) ModelRun.RunShown();
}

void TMainForm::Output_TabSheetShow() {
    // Save/run belongs to the Input page, whose show handler enables it again.
    InputSave->setEnabled(false);
    // The page's guiding sentence.
    ShowStatus("Click \"Output groups\" or \"Group file\" to see graphs. Alternatively click \"Output file\" to "
               "open an output file to make graphs.");
    // No group is ready for a graph until one is extracted again.
    GroupReady = false;
    Group_Button->show();
    // Nothing loaded: no output buttons, and the picture unless errors are listed.
    if (!OutputLoaded) {
        Group_Button->hide();
        SaveGroupButton->hide();
        ViewGraph_Button->hide();
        CloseOutput_Button->hide();
        OutputSymbols_Button->hide();
        if (!InputErrors) {
            Output_Memo->hide();
            SaltImage1->show();
        }
    }
    // Only a finished run is consumed here.
    if (!ModelRun.RunJustDone()) return;
    ModelRun.RunSeen();
    DataMod.FileName = ChangeExtension(ModelRun.OutputBaseName(), ".res");
    // The run was stopped by the full input check (its files are gone with it).
    if (InputErrors) {
        Output_Memo->hide();
        std::vector<std::string> text;
        for (std::int32_t i = 0; i < ErrorLineCount; ++i) text.push_back(DataMod.ErrorLines[i]);
        text.emplace_back();
        text.emplace_back(" CALCULATIONS COULD NOT BE DONE");
        text.emplace_back(" Please adjust the input.");
        SetMemoLines(Output_Memo, text);
        Output_Memo->show();
        ModelRun.RunShown();
        return;
    }
    // The run's warnings, shown once: the flag goes as soon as the window is filled.
    if (RunWarnings) {
        ShowMessage("One or more runtime comments are given.");
        ShowWarningWindow(DataMod.WarningLines, WarningLineCount);
        RunWarnings = false;
    }
    // A yearly run stopped at the aquifer bottom (its series has ended by now).
    if (ModelRun.StoppedAtBottom()) {
        ShowMessage("The watertable reached the bottom of the aquifer. The output can be partially seen, but the "
                    "annual calculations cannot be continued. Please adjust the input and start the annual "
                    "procedure again.");
    }
    // The run's folder: the result file is read there.
    Output_Memo->hide();
    EnterFolder(DataFolder);
    // The result file. On failure the run stays pending, so the next showing tries again.
    if (!DataMod.ReadTextFile(DataMod.FileName)) return;
    // The result text and the buttons of a shown run.
    SetMemoLines(Output_Memo, DataMod.Lines, DataMod.LineCount);
    Output_Memo->show();
    ResultInHand = DataMod.FileName;  // the result file Go reads
    GroupOpenButton->show();
    CloseOutput_Button->show();
    OutputSymbols_Button->show();
    Group_Button->setEnabled(true);
    SaltImage1->hide();
    ViewGraph_Button->hide();
    SaveGroupButton->hide();
    // The run is consumed.
    ModelRun.RunShown();
}
