#include "platform/files/run_files.h"

#include <unistd.h>

#include "platform/files/file_replacement.h"
#include "platform/core/file_system.h"

namespace {

// The earlier file that a file of this name replaces (a link's file), removed quietly.
void RemoveEarlier(const std::string& path) {
    const std::string target = ReplacementTarget(path);
    if (FileExists(target)) ::unlink(target.c_str());
}

}  // namespace

void TRunFiles::Open(const std::string& base, bool append) {
    append_ = append;
    base_ = base;
    marker_ = false;
    const TextWriter::Mode mode = append ? TextWriter::Mode::Append : TextWriter::Mode::Replace;
    Res.Open(ChangeExtension(base, ".res"), mode, append ? resSeries_ : FileIdentity{});
    Frq.Open(ChangeExtension(base, ".frq"), mode, append ? frqSeries_ : FileIdentity{});
}

std::string TRunFiles::TurnName(const std::string& base) { return ChangeExtension(base, ".res"); }

void TRunFiles::RemoveNamed(const std::string& base) const {
    const CommitTurn turn(TurnName(base), turnWait);
    for (const char* ext : {".trf", ".frq", ".res"}) {
        const std::string path = ChangeExtension(base, ext);
        // A file that stays ends the command with "Access denied".
        if (FileExists(path) && !DeleteFile(path)) throw InOutError(IoCause::AccessDenied, path);
    }
}

void TRunFiles::OpenMarker(const std::string& name) {
    Trf.Open(name, TextWriter::Mode::Replace);
    marker_ = true;
}

void TRunFiles::FinishAll() {
    Res.Finish();
    Frq.Finish();
    Trf.Finish();
}

void TRunFiles::PutInPlace() {
    if (!append_) {
        // No marker of an earlier run stays beside this run's result, and the
        // earlier frequency file goes before the result file is replaced.
        RemoveEarlier(marker_ ? Trf.Target() : ChangeExtension(base_, ".trf"));
        RemoveEarlier(Frq.Target());
    }
    Res.Commit();
    Frq.Commit();
    Trf.Commit();
    if (listReady) {
        listReady = false;
        try {
            Warn.Commit();
        } catch (const InOutError& e) {
            listError = e;
        }
    }
    resSeries_ = Res.Written();
    frqSeries_ = Frq.Written();
}

void TRunFiles::Undo() noexcept {
    Res.Undo();
    Frq.Undo();
    Trf.Undo();
    Warn.Undo();
    listReady = false;
    // An addition cut off again leaves the series' file at its length, with a
    // new change time of the series' own making: the year can be tried again.
    if (append_) {
        if (Res.Written().Known()) resSeries_ = Res.Written();
        if (Frq.Written().Known()) frqSeries_ = Frq.Written();
    }
}
