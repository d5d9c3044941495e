#pragma once
// The result, frequency and marker files of one call of the run driver, and
// its warning list, put in place together. A run in one go and a series' first year write them
// whole beside the earlier files of that name; a later year of a series adds
// its blocks to the series' files in one write each, after the year is
// computed, and only to the files the series itself wrote.
#include <chrono>
#include <optional>
#include <string>

#include "platform/core/errors.h"

#include "platform/files/commit_turn.h"
#include "platform/files/file_identity.h"
#include "platform/files/text_file.h"

class TRunFiles {
public:
    TextWriter Res;  // the result file (.res)
    TextWriter Frq;  // the frequency file (.frq)
    TextWriter Trf;  // the end-of-run marker (.trf)
    TextWriter Warn; // the warning list (Warning.lst)
    bool listReady = false;  // Warn is written whole and waits to be put in place
    // The warning list could not be written or put in place (something else
    // stands under its name): the call's other files are in place all the same.
    std::optional<InOutError> listError;

    // Opens the result and frequency files named after `base`: written whole,
    // or, with `append`, added to the series' files as the previous year left
    // them (FileChangedError when another program has replaced, changed or
    // removed one since).
    void Open(const std::string& base, bool append);
    // Opens the marker file `name`, written whole.
    void OpenMarker(const std::string& name);

    // Puts the call's files in place. It runs inside the run driver's
    // TerminationDeferred, so a Ctrl-C cannot stop it half-way: the signal is
    // only noted until the call has ended. Every file is complete and on the
    // disk first. Then the earlier files of the run's name that this call
    // does not leave standing go, the marker first, before the new result
    // file takes the name: whenever the process dies, the files under the
    // name are all the earlier run's, all this run's, or one run's files with
    // the others removed, never a mix of two runs. `beforeCommit` runs once
    // the files are complete and before any is put in place (the warning
    // list is written beside its name then); the list takes its name last,
    // with the run's files, so that an undone run leaves no list of its own.
    // The removals and renames wait for the name's turn (CommitTurn), so that
    // another run's commit of the name is never mixed in: a series' year
    // takes it before its additions, which with its marker are its commit.
    // Throws InOutError, CommitTurnTimeout (the files undone).
    template <typename Before>
    void Commit(Before beforeCommit) {
        std::optional<CommitTurn> turn;
        if (append_) turn.emplace(TurnName(base_), turnWait);
        FinishAll();
        beforeCommit();
        if (!turn) turn.emplace(TurnName(base_), turnWait);
        PutInPlace();
    }
    // Undoes what the call wrote, quietly: files written whole are removed
    // before they take the name, additions cut off.
    void Undo() noexcept;

    // The result, frequency and marker files named after `base` go, the
    // marker first: a refused input leaves none of an earlier run's beside it.
    // In the name's turn, as a commit of no files. Throws InOutError,
    // CommitTurnTimeout (nothing removed).
    void RemoveNamed(const std::string& base) const;
    // How long a commit waits for another run's commit of its name.
    std::chrono::milliseconds turnWait = CommitTurn::kWait;
    // A new series, or none: no file is the series' own any more.
    void ForgetSeries() { resSeries_ = frqSeries_ = {}; }

private:
    // The result file's path, which names the turn of the call's files.
    static std::string TurnName(const std::string& base);
    // The series' files as its last completed year left them (unknown outside a series).
    FileIdentity resSeries_, frqSeries_;
    void FinishAll();
    void PutInPlace();
    bool append_ = false;
    bool marker_ = false;  // this call writes a marker
    std::string base_;
};
