#pragma once
// A front end of the one Save/run sequence (run/run_sequence.h) for the tests
// and the bench that run a data set through the run's calls as the window and
// korvane-run do: it answers Yes to the run question, keeps the lists in the
// folder (as korvane-run does) unless told not to, records the check's lines,
// the warnings, the years and a failure, lets a test act between the steps
// through its hooks, and at each of its calls holds the run to the truths of
// its step (run/model_run.h).
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "run/run_sequence.h"
#include "tests/support/series_state_probe.h"

class TTestFrontEnd : public TRunFrontEnd {
public:
    // --- its answers ---
    bool keepsLists = true;  // false: the lists are removed once taken in, as the window does
    bool confirm = true;     // the answer to the run question
    // The answer after each year of a series; unset: go on while years remain.
    std::function<bool(int year, bool yearsRemain)> goOn;

    // --- hooks between the steps, each optional ---
    std::function<void()> atCheckBegins;
    // The check's lines have come; false ends the Save/run there, checked and not run.
    std::function<bool(const TInputCheck&)> atTakeCheck;
    std::function<void()> atRunCompleted;
    // The run failed or found its series' file changed, before the sequence goes on (a series then ends).
    std::function<void(const std::exception&)> atFailure;

    // --- what it was given ---
    std::vector<std::string> checkLines;     // the last check's lines
    bool refused = false;                    // the check refused the input
    std::vector<std::string> warnings;       // each text of warnings taken in
    std::vector<int> years;                  // each year of a series computed and counted
    std::exception_ptr failure;              // the run's failure, as the run threw it
    bool seriesFileChanged = false;          // the failure was a series' file no longer its own
    std::vector<std::string> listsNotRemoved;
    int seriesEnded = 0;
    std::vector<std::string> brokenTruths;   // each step truth found broken, with the call it was found at

    bool KeepsLists() const override { return keepsLists; }
    bool ConfirmRun() override {
        Truths("ConfirmRun");
        return confirm;
    }
    void CheckBegins() override {
        Truths("CheckBegins");
        if (atCheckBegins) atCheckBegins();
    }
    bool TakeCheck(const TInputCheck& check) override {
        Truths("TakeCheck");
        checkLines = check.lines;
        return !atTakeCheck || atTakeCheck(check);
    }
    void InputRefused(const TInputCheck&) override {
        Truths("InputRefused");
        refused = true;
    }
    void RunFailed(const std::exception& e) override { Failed(e); }
    void SeriesFileChanged(const SeriesFileChangedError& e) override {
        seriesFileChanged = true;
        Failed(e);
    }
    bool TakeWarnings(const std::string& text) override {
        Truths("TakeWarnings");
        warnings.push_back(text);
        return true;
    }
    void RunCompleted() override {
        Truths("RunCompleted");
        if (atRunCompleted) atRunCompleted();
    }
    bool GoOnWithNextYear(int year, bool yearsRemain) override {
        Truths("GoOnWithNextYear");
        years.push_back(year);
        return goOn ? goOn(year, yearsRemain) : yearsRemain;
    }
    void ListNotRemoved(const std::exception& e) override { listsNotRemoved.push_back(e.what()); }
    void SeriesEnded() override {
        Truths("SeriesEnded");
        ++seriesEnded;
    }

private:
    void Failed(const std::exception& e) {
        Truths("a failure");
        // Called while the sequence handles the run's exception.
        failure = std::current_exception();
        if (atFailure) atFailure(e);
    }
    void Truths(const char* at) {
        if (!TSeriesStateProbe::StepTruthsChecked()) return;
        const std::string broken = ModelRun.BrokenStepTruth();
        if (!broken.empty()) brokenTruths.push_back(std::string(at) + ": " + broken);
    }
};

// One Save/run of `inputFile`, the data set in hand, through `frontEnd` (one
// front end may serve several); a failure of this Save/run's run is thrown
// again once the sequence has ended, as the run threw it, and a step truth
// found broken as std::logic_error.
inline TSaveRunEnd SaveRunOrThrow(TTestFrontEnd& frontEnd, const std::string& inputFile) {
    frontEnd.failure = nullptr;
    frontEnd.seriesFileChanged = false;
    frontEnd.brokenTruths.clear();
    const TSaveRunEnd end = SaveRun(frontEnd, inputFile);
    if (!frontEnd.brokenTruths.empty()) throw std::logic_error("a step truth broken at " + frontEnd.brokenTruths[0]);
    if (frontEnd.failure) std::rethrow_exception(frontEnd.failure);
    return end;
}

// The same with a front end of its own.
inline TSaveRunEnd SaveRunOrThrow(const std::string& inputFile) {
    TTestFrontEnd frontEnd;
    return SaveRunOrThrow(frontEnd, inputFile);
}
