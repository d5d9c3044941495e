// The windowless run control: the steps of Save/run and of the year-by-year
// dialogue that concern the model, without a page, a dialog or a question,
// along the run's lifecycle (ModelRun) that the window follows too.
#include "model/headless_run.h"

#include "dataset/datamod.h"
#include "dataset/list_files.h"
#include "model/model.h"
#include "model/model_run.h"
#include "platform/core/errors.h"
#include "platform/core/file_system.h"
#include "platform/core/text_file.h"

namespace {

// When the run's last Warning.lst could not be written, its warnings are
// given in `message` instead, one a line, without the list's header and
// empty lines: nothing else would show them.
void WarningsWithoutTheirList(std::string& message) {
    if (!ModelRun.files.listError) return;
    const std::vector<std::string> lines = SplitLines(ModelRun.warnings.Text());
    if (lines.size() < static_cast<std::size_t>(kListLinesWithEntries)) return;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty() || (i == 0 && lines[i] == kWarningListHeader)) continue;
        message += (message.empty() ? "" : "\n") + lines[i];
    }
}

// Reads the input file and checks it as Save/run of the page would; the
// verdict is the check's own. Returns Done when the data set may be run.
HeadlessOutcome PrepareRun(const std::string& path, std::string& message) {
    TDataMod& d = DataMod;
    d.FileName = path;
    if (!d.ReadInputFile()) {
        message = "The input file " + path + " could not be read.";
        return HeadlessOutcome::Failed;
    }
    d.FileName = path;
    const TInputCheck check = ModelRun.CheckInput();
    if (!check.errors) return HeadlessOutcome::Done;
    // Without its list in the folder the errors are said here.
    if (!ModelRun.HasOwnErrorList()) {
        for (std::size_t i = 2; i < check.lines.size(); ++i) message += (i > 2 ? "\n" : "") + check.lines[i];
    }
    return HeadlessOutcome::InputErrors;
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
    WarningsWithoutTheirList(message);
    return HeadlessOutcome::Done;
}

}  // namespace

HeadlessOutcome RunInputFileHeadless(const std::string& inputFile, bool series, std::string& message) {
    message.clear();
    try {
        // The results land beside the name given, also when it is a link to a file elsewhere.
        const std::string path = AbsolutePath(inputFile);
        ModelRun.StartOver();
        const HeadlessOutcome prepared = PrepareRun(path, message);
        if (prepared != HeadlessOutcome::Done) return prepared;
        if (series != (DataMod.Ky == 1)) {
            message = series ? "--series needs an input file with Ky = 1."
                             : "The input file asks for a year-by-year series (Ky = 1): use --series.";
            return HeadlessOutcome::Failed;
        }
        ModelRun.TakeInput(path);
        ModelRun.TakeModeFromKy();
        ModelRun.Start(path);
        if (!series) {
            ModelRun.Run(path);
            WarningsWithoutTheirList(message);
            return HeadlessOutcome::Done;
        }
        return RunSeries(path, message);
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
