// The windowless run control: the steps of Save/run and of the year-by-year
// dialogue that concern the model, without a page, a dialog or a question,
// along the run's lifecycle (ModelRun) that the window follows too.
#include "model/headless_run.h"

#include "dataset/datamod.h"
#include "dataset/input_checks.h"
#include "model/model.h"
#include "model/model_run.h"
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

// A series ends whole on every path; its list stays in the folder, as every
// list of this runner does.
void EndSeries() {
    std::string text;
    ModelRun.EndSeries(text);
}

HeadlessOutcome RunSeries(const std::string& path, std::string& message) {
    for (;;) {
        // The unchanged page is saved and run again for every year.
        ModelRun.TakeModeFromKy();
        if (ModelRun.Run(path) == RunOutcome::AquiferBottom) break;  // the window shows the output here
        if (!ModelRun.NextYear()) break;
        const HeadlessOutcome prepared = PrepareRun(path, message);
        if (prepared != HeadlessOutcome::Done) {
            EndSeries();
            return prepared;
        }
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
        // The results land beside the name given, also when it is a link to a file elsewhere.
        const std::string path = AbsolutePath(inputFile);
        const HeadlessOutcome prepared = PrepareRun(path, message);
        if (prepared != HeadlessOutcome::Done) return prepared;
        if (series != (DataMod.Ky == 1)) {
            message = series ? "--series needs an input file with Ky = 1."
                             : "The input file asks for a year-by-year series (Ky = 1): use --series.";
            return HeadlessOutcome::Failed;
        }
        ModelRun.Reset();
        ModelRun.TakeModeFromKy();
        ModelRun.Start(path);
        if (!series) {
            ModelRun.Run(path);
            return HeadlessOutcome::Done;
        }
        return RunSeries(path, message);
    } catch (const TurnNotTaken& e) {
        message = std::string(e.what()) + " Nothing was run.";
    } catch (const SeriesFileChangedError& e) {
        if (DataMod.AnnualMode) EndSeries();
        message = std::string(e.what()) +
                  " Run korvane-run --series again, which starts from year 1 and replaces the file, or copy the "
                  "input under another name to keep it.";
    } catch (const std::exception& e) {
        if (DataMod.AnnualMode) EndSeries();
        message = MessageNamingFile(e);
    }
    return HeadlessOutcome::Failed;
}
