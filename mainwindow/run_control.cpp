// The run control of Save/run: the full input check with its error list, the
// model run with its warning list, and the year-by-year dialogue after each
// yearly run with the end of a series.
#include <exception>

#include "dataset/datamod.h"
#include "dataset/input_checks.h"
#include "dataset/list_files.h"
#include "mainwindow/main_form.h"
#include "mainwindow/run_files.h"
#include "mainwindow/run_flags.h"
#include "mainwindow/warning_form.h"
#include "model/model.h"
#include "model/run_state.h"
#include "platform/core/file_system.h"
#include "platform/core/number_text.h"
#include "platform/core/services.h"

bool RunJustDone = false;
std::string SaveDataPath;
std::string SeriesDataPath;

namespace {

// What the window says after the error of a run that failed: what became of
// the output files and how to go on.
std::string RunFailedMessage(bool series, std::int32_t year) {
    if (!series) {
        return "The calculations were not completed, so this run has no output. Files of an earlier run under the "
               "same name were left as they were.";
    }
    const std::string y = IntToText(year);
    if (year <= 1) {
        return "The calculations of year 1 were not completed, so the series has no output yet. Files of an "
               "earlier run under the same name were left as they were; use Save/run to compute year 1 again.";
    }
    return "The calculations of year " + y + " were not completed. The series' output files were left as they "
           "were after year " + IntToText(year - 1) + "; use Save/run to compute year " + y + " again.";
}

}  // namespace

bool TMainForm::RunModel() {
    // Only the run now starting can stop a series at the aquifer bottom.
    SeriesStoppedAtBottom = false;
    // The progress memo of the run.
    WaitMemo->show();
    WaitMemo->clear();
    AddProgressLine(" Calculating .....");
    // The full input check. Error.lst lies in the current folder, which Save/run made the start-up folder.
    if (!CheckInputData()) {
        WaitMemo->hide();
        return false;
    }
    const bool listRead = DataMod.ReadErrorList(InputErrors, ErrorLineCount);
    DeleteIfExists(kErrorListName);
    if (!listRead) {
        // Without the list nobody knows whether the input is sound: no run.
        WaitMemo->hide();
        return false;
    }
    RunJustDone = true;
    // Input errors: the Output tab lists them, and the files named after
    // this input are removed, unless they hold a running series' earlier years.
    if (InputErrors) {
        ShowMessage("One or more errors in the input were detected.");
        OutputLoaded = false;
        GroupOpenButton->hide();
        CloseOutput_Button->hide();
        OutputSymbols_Button->hide();
        PageControl1->setCurrentWidget(Output_TabSheet);
        WaitMemo->hide();
        if (!(DataMod.AnnualMode && DataMod.AnnualStep >= 2)) {
            // The show handler left the result file's name as the current file
            // name; the name goes on to the frequency file, which ends as the
            // current file name.
            DataMod.FileName = ChangeExtension(DataMod.FileName, ".res");
            DeleteIfExists(DataMod.FileName);
            DataMod.FileName = ChangeExtension(DataMod.FileName, ".frq");
            DeleteIfExists(DataMod.FileName);
            DeleteIfExists(kWarningListName);
        }
        return true;
    }
    // No errors: the model run.
    RunState.AquiferBottomReached = false;
    try {
        RunCalculation();
    } catch (const std::exception& e) {
        // The model has left the earlier files (and a series' earlier years)
        // as they were: nothing of this run is pending for the Output tab,
        // and the output view no longer offers what it showed before.
        RunJustDone = false;
        OutputLoaded = false;
        GroupOpenButton->hide();
        CloseOutput_Button->hide();
        OutputSymbols_Button->hide();
        WaitMemo->hide();
        ShowMessage(e.what());
        ShowMessage(RunFailedMessage(DataMod.AnnualMode, DataMod.AnnualStep));
        return false;
    }
    if (WarningForm != nullptr) WarningForm->hide();
    RunWarnings = false;
    if (DataMod.Ky == 0) {
        // A series keeps its list with the model until the series ends.
        const bool warningsRead = DataMod.ReadWarningList(RunWarnings, WarningLineCount);
        DeleteIfExists(kWarningListName);
        if (!warningsRead) {
            WaitMemo->hide();
            return false;
        }
    }
    GroupOpenButton->show();
    CloseOutput_Button->show();
    OutputSymbols_Button->show();
    return true;
}

namespace {

// Makes a folder current for the life of the object and goes back afterwards,
// also when an error leaves the scope.
class InFolder {
public:
    explicit InFolder(const std::string& folder) : previous_(::CurrentFolder()) { EnterFolder(folder); }
    ~InFolder() { SetCurrentFolder(previous_); }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

private:
    std::string previous_;
};

}  // namespace

bool TMainForm::AfterYearRun() {
    // The year just computed and the one a Save/run computes next.
    const std::int32_t year = DataMod.AnnualStep;
    DataMod.AnnualStep = year + 1;
    const std::int32_t next = year + 1;
    const std::int32_t years = DataMod.Ny;
    // The series' result file, named after its first input.
    const std::string resName = ChangeExtension(DataMod.OutputBaseName, ".res");
    // The input file written for this year, under the name and extension it
    // was written with: the series' first input after year 1, otherwise the
    // file saved in this Save/run.
    if (year == 1) DataMod.YearInputFile = DataMod.OutputBaseName;

    if (DataMod.AnnualStep < years + 1) {
        // Years remain: the year's report and the question.
        ShowMessage("By setting the yearly calculation index Ky equal to 1 you have requested Korvane calculations "
                    "using the input file  " +
                    DataMod.YearInputFile + "  for a time series of  " + IntToText(years) +
                    "  years with the option to introduce annual input changes.  The end of the intermediate "
                    "annual calculations of year  " +
                    IntToText(year) + "  is reached. The intermediate results can be seen in output file  " +
                    resName);
        if (DataMod.AskYesNo("Do you wish to continue with the next year Nr " + IntToText(next))) {
            ShowMessage("Go to the input menu to continue. It is not necessary to adjust the initial values of soil "
                        "salinity and water level, this is done automatically. To keep record if input changes, the "
                        "input file may be saved in the same folder under a different (sequential) name at each "
                        "annual run.");
            // The series waits for the next Save/run with its locks in force.
            ApplyInputRules();
            return true;
        }
        ShowMessage("The calculations for the time series are discontinued. Yet the intermediate results can be "
                    "seen in  " +
                    resName);
        return EndAnnualSeries();
    }
    // The last year is reached; so is a year at or beyond an Ny lowered
    // during the series, which would otherwise never end.
    ShowMessage("The end of the time series is reached. The results can be seen in  " + resName);
    return EndAnnualSeries();
}

bool TMainForm::EndAnnualSeries() {
    // The series' counters: the model starts its next run afresh.
    RunState.YearsDone = 0;
    DataMod.AnnualEnded = true;
    // The list the model kept open between the yearly runs; a failed write
    // ends the command here.
    CloseWarningList();
    {
        // The list lies in the start-up folder, whichever folder a dialog left current.
        InFolder startFolder(StartFolder);
        // Read before it is deleted: a list that could not be read (the reader
        // has shown why) stays on disk.
        if (!DataMod.ReadWarningList(RunWarnings, WarningLineCount)) return false;
        DeleteIfExists(kWarningListName);
    }
    // The input rules unlock the initial-state inputs.
    DataMod.AnnualMode = false;
    ApplyInputRules();
    return true;
}
