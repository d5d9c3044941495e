// korvane-run's road: the Save/run sequence (run/run_sequence.h) that the
// window goes through too, with a front end that saves nothing, asks nothing
// and answers Yes to every year, and whose lists stay in the folder as the
// run's report.
#include "run/headless_run.h"

#include "dataset/datamod.h"
#include "dataset/list_files.h"
#include "model/model.h"
#include "platform/core/errors.h"
#include "platform/core/file_system.h"
#include "platform/files/text_file.h"
#include "run/model_run.h"
#include "run/run_failure.h"
#include "run/run_sequence.h"

namespace {

class HeadlessFrontEnd : public TRunFrontEnd {
public:
    HeadlessFrontEnd(std::string& message, bool series) : message_(message), series_(series) {}

    bool KeepsLists() const override { return true; }
    bool ConfirmRun() override { return true; }
    // An input the check passed runs only in the mode asked for; input errors are said first.
    bool TakeCheck(const TInputCheck& check) override {
        if (check.errors || series_ == (DataMod.Ky == 1)) return true;
        wrongMode = true;
        message_ = series_ ? "--series needs an input file with Ky = 1."
                           : "The input file asks for a year-by-year series (Ky = 1): use --series.";
        return false;
    }
    void InputRefused(const TInputCheck& check) override {
        // Without its list in the folder the errors are said here.
        if (ModelRun.HasOwnErrorList()) return;
        for (std::size_t i = 2; i < check.lines.size(); ++i) message_ += (i > 2 ? "\n" : "") + check.lines[i];
    }
    void RunFailed(const std::exception& e) override { message_ = RunFailureText(e); }
    void SeriesFileChanged(const SeriesFileChangedError& e) override {
        message_ = std::string(e.what()) +
                   " Run korvane-run --series again, which starts from year 1 and replaces the file, or copy the "
                   "input under another name to keep it.";
    }
    bool TakeWarnings(const std::string&) override { return true; }
    // Yes to every year, as a series whose page is saved and run again unchanged.
    bool GoOnWithNextYear(int, bool yearsRemain) override { return yearsRemain; }
    void ListNotRemoved(const std::exception&) override {}

    bool wrongMode = false;  // the check passed an input of the other mode

private:
    std::string& message_;
    bool series_;
};

// When the run's last Warning.lst could not be written, its warnings are
// given in `message` instead, one a line, without the list's header and
// empty lines: nothing else would show them.
void WarningsWithoutTheirList(std::string& message) {
    if (!ModelRun.WarningListNotWritten()) return;
    const std::vector<std::string> lines = SplitLines(ModelRun.Warnings().Text());
    if (lines.size() < static_cast<std::size_t>(kListLinesWithEntries)) return;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty() || (i == 0 && lines[i] == kWarningListHeader)) continue;
        message += (message.empty() ? "" : "\n") + lines[i];
    }
}

// Reads the input file as Open does.
bool ReadInput(const std::string& path, std::string& message) {
    DataMod.FileName = path;
    if (!DataMod.ReadInputFile()) {
        message = "The input file " + path + " could not be read.";
        return false;
    }
    DataMod.FileName = path;
    return true;
}

HeadlessOutcome Outcome(TSaveRunEnd end) {
    switch (end) {
        case TSaveRunEnd::InputErrors:
            return HeadlessOutcome::InputErrors;
        case TSaveRunEnd::Failed:
        case TSaveRunEnd::NotRun:
            return HeadlessOutcome::Failed;
        case TSaveRunEnd::RunDone:
        case TSaveRunEnd::YearDone:
        case TSaveRunEnd::SeriesEnded:
            break;
    }
    return HeadlessOutcome::Done;
}

}  // namespace

HeadlessOutcome RunInputFileHeadless(const std::string& inputFile, bool series, std::string& message) {
    message.clear();
    HeadlessFrontEnd frontEnd(message, series);
    try {
        // The results land beside the name given, also when it is a link to a file elsewhere.
        const std::string path = AbsolutePath(inputFile);
        ModelRun.StartOver();
        if (!ReadInput(path, message)) return HeadlessOutcome::Failed;
        for (bool firstRun = true;; firstRun = false) {
            const TSaveRunEnd end = SaveRun(frontEnd, path);
            // The unchanged page is saved and run again for every year.
            if (end == TSaveRunEnd::YearDone && ReadInput(path, message)) continue;
            // A series ends whole on every path; its list stays in the folder.
            if (ModelRun.AnnualMode()) EndSeries(frontEnd);
            if (end == TSaveRunEnd::YearDone) return HeadlessOutcome::Failed;
            // Refused before anything was run; a later year's input changed
            // to the other mode ends a series that has run, a failure.
            if (firstRun && frontEnd.wrongMode) return HeadlessOutcome::WrongMode;
            const HeadlessOutcome outcome = Outcome(end);
            if (outcome == HeadlessOutcome::Done) WarningsWithoutTheirList(message);
            return outcome;
        }
    } catch (const std::exception& e) {
        // The sequence has left the run where a series can end.
        if (ModelRun.AnnualMode()) EndSeries(frontEnd);
        message = MessageNamingFile(e);
    }
    return HeadlessOutcome::Failed;
}
