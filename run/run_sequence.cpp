#include "run/run_sequence.h"

#include "dataset/datamod.h"
#include "model/run_state.h"

namespace {

// A Save/run left by an exception leaves the run where the next Save/run can
// take its input again: a run started but not computed is not started, a
// year computed is counted.
class SequenceGuard {
public:
    SequenceGuard() : exceptions_(std::uncaught_exceptions()) {}
    ~SequenceGuard() {
        if (std::uncaught_exceptions() == exceptions_) return;
        try {
            switch (ModelRun.Step()) {
                case TRunStep::Taken:
                case TRunStep::Checked:
                    ModelRun.StartNotRun();
                    break;
                case TRunStep::YearComputed:
                    ModelRun.NextYear();
                    break;
                case TRunStep::Idle:
                    break;
            }
        } catch (...) {
            // The exception under way is the one to report.
        }
    }
    SequenceGuard(const SequenceGuard&) = delete;
    SequenceGuard& operator=(const SequenceGuard&) = delete;

private:
    int exceptions_;
};

// Removes a list this run wrote, unless the front end keeps the lists. The
// run decides from what it holds itself, so a list that cannot be removed is
// only said, once, and the Save/run goes on.
void RemoveList(TRunFrontEnd& frontEnd, void (TModelRun::*remove)()) {
    if (frontEnd.KeepsLists()) return;
    try {
        (ModelRun.*remove)();
    } catch (const KorvaneError& e) {
        frontEnd.ListNotRemoved(e);
    }
}

}  // namespace

void EndSeries(TRunFrontEnd& frontEnd) {
    std::string text;
    // A series' own list is closed and given; a closed one is another run's.
    ModelRun.EndSeries(text);
    frontEnd.TakeWarnings(text);
    RemoveList(frontEnd, &TModelRun::RemoveOwnWarningList);
    frontEnd.SeriesEnded();
}

TSaveRunEnd SaveRun(TRunFrontEnd& frontEnd, const std::string& inputFile) {
    TModelRun& run = ModelRun;
    const TDataMod& d = DataMod;
    // Ky switched to "no" while a series that has computed a year is under
    // way: the series ends first (its warnings taken, its list removed), and
    // this Save/run is a fresh run in one go, not one that carries the
    // series' counters. A series whose first year never ran has no list, and
    // the run in one go simply replaces it.
    if (run.SeriesPastFirstYear() && d.Ky == 0) EndSeries(frontEnd);

    const SequenceGuard guard;
    run.TakeInput(inputFile);
    run.TakeModeFromKy();
    if (run.NewInput()) run.Start();
    if (!frontEnd.ConfirmRun()) {
        run.StartNotRun();
        return TSaveRunEnd::NotRun;
    }

    frontEnd.CheckBegins();
    const TInputCheck check = run.CheckInput();
    if (!frontEnd.TakeCheck(check)) {
        if (run.Step() == TRunStep::Checked) run.StartNotRun();
        return TSaveRunEnd::Failed;
    }
    RemoveList(frontEnd, &TModelRun::RemoveOwnErrorList);
    if (check.errors) {
        // The files named after this input go, unless they hold a running
        // series' earlier years; so does the run's list with them.
        if (!run.SeriesPastFirstYear()) {
            run.RemoveFilesOfRefusedInput();
            RemoveList(frontEnd, &TModelRun::RemoveOwnWarningList);
        }
        frontEnd.InputRefused(check);
        return TSaveRunEnd::InputErrors;
    }

    RunOutcome outcome = RunOutcome::Completed;
    try {
        outcome = run.Run(inputFile);
    } catch (const SeriesFileChangedError& e) {
        // The series cannot go on in files that are no longer its own.
        frontEnd.SeriesFileChanged(e);
        EndSeries(frontEnd);
        return TSaveRunEnd::Failed;
    } catch (const std::exception& e) {
        frontEnd.RunFailed(e);
        return TSaveRunEnd::Failed;
    }
    frontEnd.RunCompleted();
    if (d.Ky == 0) {
        // A series keeps its warnings until it ends.
        if (!frontEnd.TakeWarnings(run.Warnings().Text())) return TSaveRunEnd::Failed;
        RemoveList(frontEnd, &TModelRun::RemoveOwnWarningList);
    }
    frontEnd.RunEnds();
    if (!run.AnnualMode()) return TSaveRunEnd::RunDone;

    // A yearly run that passed the aquifer bottom cannot be continued.
    if (outcome == RunOutcome::AquiferBottom) {
        EndSeries(frontEnd);
        return TSaveRunEnd::SeriesEnded;
    }
    const int year = run.AnnualStep();
    const bool yearsRemain = run.NextYear();
    // The last year ends the series; so does a year at or beyond an Ny
    // lowered during the series, which would otherwise never end.
    if (frontEnd.GoOnWithNextYear(year, yearsRemain)) return TSaveRunEnd::YearDone;
    EndSeries(frontEnd);
    return TSaveRunEnd::SeriesEnded;
}
