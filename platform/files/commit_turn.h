#pragma once
// Turns for the commits of one name. Two runs that put their result,
// frequency and marker files in place under one name, or remove them, take
// turns, so that the files under the name are always one run's, the later
// one's: a run waits for another run's commit (its renames), never for its
// computation, and at most for a bound. The turn is a lock file beside the
// result file ("x.res.lock" for x.res), there only while a commit runs:
// locked by flock where the file system has locks, otherwise held by its
// exclusive creation, with the holder's process number and machine in it so
// that a holder that died in its commit can be told. POSIX, no Qt.
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>

#include "platform/core/errors.h"
#include "platform/files/termination.h"

// The wait for another run's commit of the name ran out: nothing of this
// commit was done. The text names the name and the lock file and says what
// to do.
class CommitTurnTimeout : public KorvaneError {
public:
    using KorvaneError::KorvaneError;
};

class CommitTurn {
public:
    // Far longer than another run's renames take on a slow network disk;
    // a run stopped or hung in its commit is not waited for longer.
    static constexpr std::chrono::milliseconds kWait{30000};

    // Waits until no other commit of the name of the result file `resultPath`
    // runs, then holds the turn until the object ends. A lock file left by a
    // holder that died (killed in its commit) is taken over, and removed when
    // this turn ends. Throws CommitTurnTimeout when `wait` runs out first,
    // KorvaneError "The run was interrupted." when SIGINT, SIGHUP or SIGTERM
    // comes during the wait (nothing is held then). Where the lock file
    // cannot be made at all (a folder this run may not write, a folder or a
    // link under the lock file's name), the commit goes on without a turn.
    // The three signals are deferred while the object lives, so that a
    // signal never ends the process with the turn held: the lock file goes
    // first.
    explicit CommitTurn(const std::string& resultPath, std::chrono::milliseconds wait = kWait);
    // Gives the turn back: the lock file is removed (while it is the one held), then closed.
    ~CommitTurn();
    CommitTurn(const CommitTurn&) = delete;
    CommitTurn& operator=(const CommitTurn&) = delete;

    // The lock file of the result file `resultPath`.
    static std::string LockFileOf(const std::string& resultPath);
    // Whether a commit holds the turn (false: it goes on without one).
    bool Held() const { return fd_ >= 0; }

private:
    TerminationDeferred signalsWait_;  // first: it ends after the lock file is gone
    std::string lock_;
    int fd_ = -1;
};

// For tests: `waiting` runs when a commit of this process finds the turn
// taken (once per wait, before it waits), `taken` once a commit holds the
// turn, before its first step. Empty functions (the default) for none.
struct CommitTurnHooks {
    std::function<void()> waiting;
    std::function<void()> taken;
};
void SetCommitTurnHooks(CommitTurnHooks hooks);
