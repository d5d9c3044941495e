#pragma once
// The window as the front end of the Save/run sequence (run/run_sequence.h).
#include <string>

#include "run/run_sequence.h"

class TMainForm;

class TWindowRun : public TRunFrontEnd {
public:
    explicit TWindowRun(TMainForm& form);

    bool KeepsLists() const override { return false; }
    // The input file written and the run question (SaveInputAndConfirm).
    bool ConfirmRun() override;
    void CheckBegins() override;
    // Into the Output tab's error lines (InputErrors, ErrorLineCount).
    bool TakeCheck(const TInputCheck& check) override;
    // The message, the Output tab with the errors, the refused input's frequency file as the current file.
    void InputRefused(const TInputCheck& check) override;
    void RunFailed(const std::exception& e) override;
    void SeriesFileChanged(const SeriesFileChangedError& e) override;
    // The warnings of an earlier run out of sight.
    void RunCompleted() override;
    // Into RunWarnings, WarningLineCount and DataMod.WarningLines.
    bool TakeWarnings(const std::string& text) override;
    // The output view's buttons and the end of the progress lines.
    void RunEnds() override;
    // The year's report and the question whether to go on; the messages of
    // the series' end after No, after the last year or after a year beyond a
    // lowered Ny.
    bool GoOnWithNextYear(int year, bool yearsRemain) override;
    void ListNotRemoved(const std::exception& e) override;
    // The initial-state inputs unlocked.
    void SeriesEnded() override;

private:
    // A run that produced no output: the output view no longer offers what it showed before.
    void WithdrawOutputView();
    TMainForm& f_;
};
