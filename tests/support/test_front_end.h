#pragma once
// A front end of the one Save/run sequence (run/run_sequence.h) for the tests
// and the bench that run a data set through the run's calls as the window and
// korvane-run do: it answers Yes to the run question, keeps the lists in the
// folder (as korvane-run does) unless told not to, records the check's lines,
// the warnings, the years and a failure, and lets a test act between the
// steps through its hooks.
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "run/run_sequence.h"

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

    bool KeepsLists() const override { return keepsLists; }
    bool ConfirmRun() override { return confirm; }
    void CheckBegins() override {
        if (atCheckBegins) atCheckBegins();
    }
    bool TakeCheck(const TInputCheck& check) override {
        checkLines = check.lines;
        return !atTakeCheck || atTakeCheck(check);
    }
    void InputRefused(const TInputCheck&) override { refused = true; }
    void RunFailed(const std::exception& e) override { Failed(e); }
    void SeriesFileChanged(const SeriesFileChangedError& e) override {
        seriesFileChanged = true;
        Failed(e);
    }
    bool TakeWarnings(const std::string& text) override {
        warnings.push_back(text);
        return true;
    }
    void RunCompleted() override {
        if (atRunCompleted) atRunCompleted();
    }
    bool GoOnWithNextYear(int year, bool yearsRemain) override {
        years.push_back(year);
        return goOn ? goOn(year, yearsRemain) : yearsRemain;
    }
    void ListNotRemoved(const std::exception& e) override { listsNotRemoved.push_back(e.what()); }
    void SeriesEnded() override { ++seriesEnded; }

private:
    void Failed(const std::exception& e) {
        // Called while the sequence handles the run's exception.
        failure = std::current_exception();
        if (atFailure) atFailure(e);
    }
};

// One Save/run of `inputFile`, the data set in hand, through `frontEnd` (one
// front end may serve several); a failure of this Save/run's run is thrown
// again once the sequence has ended, as the run threw it.
inline TSaveRunEnd SaveRunOrThrow(TTestFrontEnd& frontEnd, const std::string& inputFile) {
    frontEnd.failure = nullptr;
    frontEnd.seriesFileChanged = false;
    const TSaveRunEnd end = SaveRun(frontEnd, inputFile);
    if (frontEnd.failure) std::rethrow_exception(frontEnd.failure);
    return end;
}

// The same with a front end of its own.
inline TSaveRunEnd SaveRunOrThrow(const std::string& inputFile) {
    TTestFrontEnd frontEnd;
    return SaveRunOrThrow(frontEnd, inputFile);
}
