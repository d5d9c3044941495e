// The windowless run control: the steps of Save/run and of the year-by-year
// dialogue that concern the model, without a page, a dialog or a question.
#include "model/headless_run.h"

#include "dataset/datamod.h"
#include "dataset/input_checks.h"
#include "model/model.h"
#include "platform/core/errors.h"
#include "platform/core/extended.h"
#include "platform/core/file_system.h"
#include "platform/core/folder_lock.h"

namespace {

// Reads the input file, checks it and sets UInput as Save/run of the page would.
// Returns Done when the data set may be run.
HeadlessOutcome PrepareRun(const std::string& path, std::string& message) {
    TDataMod& d = DataMod;
    d.FileName = path;
    if (!d.ReadInputFile()) {
        message = "The input file " + path + " could not be read.";
        return HeadlessOutcome::Failed;
    }
    d.FileName = path;
    if (!CheckInputData()) {
        message = "Error.lst could not be written.";
        return HeadlessOutcome::Failed;
    }
    bool found = false;
    std::int32_t count = 0;
    if (!d.ReadErrorList(found, count)) {
        message = "Error.lst could not be read.";
        return HeadlessOutcome::Failed;
    }
    if (found) return HeadlessOutcome::InputErrors;
    for (int s = 1; s <= d.Ns; ++s) UInput[s] = static_cast<double>(1 - Extended(d.A[s]) - d.B[s]);
    return HeadlessOutcome::Done;
}

HeadlessOutcome RunInOneGo(const std::string& path, std::string& message) {
    TDataMod& d = DataMod;
    if (d.Ky != 0) {
        message = "The input file asks for a year-by-year series (Ky = 1): use --series.";
        return HeadlessOutcome::Failed;
    }
    d.AnnualMode = false;
    RunState.YearsDone = 0;
    RunState.AquiferBottomReached = false;
    d.FileName = path;
    RunCalculation();
    return HeadlessOutcome::Done;
}

void EndSeries() {
    TDataMod& d = DataMod;
    RunState.YearsDone = 0;
    d.AnnualEnded = true;
    CloseWarningList();
    d.AnnualMode = false;
}

HeadlessOutcome RunSeries(const std::string& path, std::string& message) {
    TDataMod& d = DataMod;
    if (d.Ky != 1) {
        message = "--series needs an input file with Ky = 1.";
        return HeadlessOutcome::Failed;
    }
    // Start of a new series.
    d.AnnualStep = 0;
    d.AnnualEnded = false;
    RunState.YearsDone = 0;
    d.OutputBaseName = path;
    d.AnnualMode = true;
    d.AnnualPhase = 1;
    d.AnnualStep = 1;
    RunState.SeriesFileName = path;
    const int years = d.Ny;
    for (;;) {
        d.YearInputFile = path;
        d.FileName = path;
        RunState.AquiferBottomReached = false;
        RunCalculation();
        if (RunState.AquiferBottomReached) {
            // The window shows the output at this point; the list holds the year's blocks.
            EndSeries();
            return HeadlessOutcome::Done;
        }
        d.AnnualStep += 1;
        if (d.AnnualStep >= years + 1) break;
        // The next year: the unchanged page is saved and run again.
        const HeadlessOutcome prepared = PrepareRun(path, message);
        if (prepared != HeadlessOutcome::Done) {
            EndSeries();
            return prepared;
        }
        d.AnnualMode = true;
    }
    EndSeries();
    return HeadlessOutcome::Done;
}

}  // namespace

HeadlessOutcome RunInputFileHeadless(const std::string& inputFile, bool series, std::string& message) {
    message.clear();
    try {
        // The folder's lists are this run's from the first written to the last
        // read: other runs from the folder wait for their turn meanwhile. A run
        // without a user's answers takes no longer than the model does.
        const FolderLock turn(".");
        const std::string path = CanonicalPath(inputFile);
        const HeadlessOutcome prepared = PrepareRun(path, message);
        if (prepared != HeadlessOutcome::Done) return prepared;
        return series ? RunSeries(path, message) : RunInOneGo(path, message);
    } catch (const std::exception& e) {
        if (DataMod.AnnualMode) {
            try {
                EndSeries();
            } catch (const std::exception&) {
            }
        }
        message = e.what();
        return HeadlessOutcome::Failed;
    }
}
