// Ctrl-C, a closed terminal and a kill: outside a run they end the process at
// once; inside one they are noted, the run goes on to its end, and then the
// process ends by the signal; while a commit holds them back they wait for its
// end. Each case runs in a child of its own, as it ends a process.
#include <pthread.h>
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/files/termination.h"
#include "tests/platform/child_process.h"

namespace {

struct Signal {
    const char* name;
    int number;
};
const Signal kSignals[] = {{"SIGINT", SIGINT}, {"SIGHUP", SIGHUP}, {"SIGTERM", SIGTERM}};

std::string Requested() { return TerminationRequested() ? "requested" : "not requested"; }

// Ended by `sig`, as its default action ends a process.
::testing::AssertionResult KilledBy(int status, int sig) {
    if (WIFSIGNALED(status) && WTERMSIG(status) == sig) return ::testing::AssertionSuccess();
    if (WIFSIGNALED(status)) return ::testing::AssertionFailure() << "killed by signal " << WTERMSIG(status);
    return ::testing::AssertionFailure() << "exited with " << WEXITSTATUS(status);
}

TEST(Termination, OutsideARunASignalEndsTheProcessAtOnce) {
    for (const Signal& s : kSignals) {
        SCOPED_TRACE(s.name);
        ChildProcess child([&](ChildProcess& self) {
            InstallTerminationHandlers();
            InstallTerminationHandlers();  // a second call changes nothing
            self.Say("before");
            ::raise(s.number);
            self.Say("after");
        });
        EXPECT_EQ(child.Finish(), "before\n");
        EXPECT_TRUE(KilledBy(child.Status(), s.number));
    }
}

TEST(Termination, InsideARunTheSignalIsNotedAndEndsTheProcessWhenTheRunEnds) {
    for (const Signal& s : kSignals) {
        SCOPED_TRACE(s.name);
        ChildProcess child([&](ChildProcess& self) {
            InstallTerminationHandlers();
            {
                const TerminationDeferred run;
                self.Say(Requested());
                {
                    const TerminationDeferred inner;
                    ::raise(s.number);
                    self.Say("inner scope goes on, " + Requested());
                }
                self.Say("outer scope goes on, " + Requested());
            }
            self.Say("after the run");
        });
        EXPECT_EQ(child.Finish(), "not requested\ninner scope goes on, requested\nouter scope goes on, requested\n");
        EXPECT_TRUE(KilledBy(child.Status(), s.number));
    }
}

TEST(Termination, ARunWithoutASignalEndsNormally) {
    ChildProcess child([](ChildProcess& self) {
        InstallTerminationHandlers();
        { const TerminationDeferred run; }
        self.Say(Requested());
    });
    EXPECT_EQ(child.Finish(), "not requested\n");
    EXPECT_TRUE(WIFEXITED(child.Status()) && WEXITSTATUS(child.Status()) == 0);
}

// The signal comes from outside while the run waits in a read: the read goes
// on (SA_RESTART), and the run sees the request after it.
TEST(Termination, AKillFromAnotherProcessDuringARunWaitsForItsEnd) {
    ChildProcess child([](ChildProcess& self) {
        InstallTerminationHandlers();
        struct sigaction installed {};
        ::sigaction(SIGTERM, nullptr, &installed);
        self.Say((installed.sa_flags & SA_RESTART) != 0 ? "restarting" : "interrupting");
        const TerminationDeferred run;
        self.Say("running");
        self.AwaitGo();
        self.Say(Requested());
    });
    EXPECT_EQ(child.NextLine(), "restarting");
    EXPECT_EQ(child.NextLine(), "running");
    ASSERT_TRUE(child.Signal(SIGTERM));
    child.Go();
    EXPECT_EQ(child.Finish(), "requested\n");
    EXPECT_TRUE(KilledBy(child.Status(), SIGTERM));
}

// A run's object works even where the program forgot the handlers.
TEST(Termination, ARunInstallsTheHandlersItNeeds) {
    ChildProcess child([](ChildProcess& self) {
        {
            const TerminationDeferred run;
            ::raise(SIGINT);
            self.Say(Requested());
        }
        self.Say("after the run");
    });
    EXPECT_EQ(child.Finish(), "requested\n");
    EXPECT_TRUE(KilledBy(child.Status(), SIGINT));
}

// nohup and a background job start a program with the signal ignored.
TEST(Termination, ASignalIgnoredAtTheStartStaysIgnored) {
    ChildProcess child([](ChildProcess& self) {
        ::signal(SIGHUP, SIG_IGN);
        InstallTerminationHandlers();
        ::raise(SIGHUP);
        {
            const TerminationDeferred run;
            ::raise(SIGHUP);
            self.Say(Requested());
        }
        self.Say("after the run");
    });
    EXPECT_EQ(child.Finish(), "not requested\nafter the run\n");
    EXPECT_TRUE(WIFEXITED(child.Status()) && WEXITSTATUS(child.Status()) == 0);
}

TEST(Termination, WhileHeldBackASignalIsDeliveredAtTheEndNotBefore) {
    for (const bool inRun : {false, true}) {
        SCOPED_TRACE(inRun ? "inside a run" : "outside a run");
        ChildProcess child([&](ChildProcess& self) {
            InstallTerminationHandlers();
            {
                std::optional<TerminationDeferred> run;
                if (inRun) run.emplace();
                {
                    const SignalsHeldBack commit;
                    {
                        const SignalsHeldBack inner;
                        ::raise(SIGTERM);
                        sigset_t pending;
                        ::sigpending(&pending);
                        self.Say(sigismember(&pending, SIGTERM) ? "pending" : "not pending");
                    }
                    self.Say("held back, " + Requested());
                }
                self.Say("after the commit, " + Requested());
                run.reset();
            }
            self.Say("after the run");
        });
        const std::string afterCommit = inRun ? "after the commit, requested\n" : "";
        EXPECT_EQ(child.Finish(), "pending\nheld back, not requested\n" + afterCommit);
        EXPECT_TRUE(KilledBy(child.Status(), SIGTERM));
    }
}

TEST(Termination, HoldingBackPutsTheMaskBack) {
    ChildProcess child([](ChildProcess& self) {
        sigset_t hup;
        sigemptyset(&hup);
        sigaddset(&hup, SIGHUP);
        ::sigprocmask(SIG_BLOCK, &hup, nullptr);
        sigset_t during;
        sigset_t after;
        {
            const SignalsHeldBack commit;
            ::sigprocmask(SIG_BLOCK, nullptr, &during);
        }
        ::sigprocmask(SIG_BLOCK, nullptr, &after);
        std::string line;
        for (const int sig : {SIGINT, SIGHUP, SIGTERM}) line += sigismember(&during, sig) ? 'B' : '-';
        line += ' ';
        for (const int sig : {SIGINT, SIGHUP, SIGTERM}) line += sigismember(&after, sig) ? 'B' : '-';
        self.Say(line);
    });
    // SIGHUP was blocked before and stays so; the others are free again.
    EXPECT_EQ(child.Finish(), "BBB -B-\n");
    EXPECT_TRUE(WIFEXITED(child.Status()) && WEXITSTATUS(child.Status()) == 0);
}

// The handler's two steps and the end of the last deferral on another thread,
// in the one order that lost the signal when the handler looked before it
// noted: the handler is held between its steps (the hook) while the main
// thread ends its run or its commit, and only then goes on. The signal must
// still end the process, by the ending deferral.
namespace race {

std::atomic<int> stage{0};  // 1: the handler is between its steps; 2: the deferral has ended

double Now() {
    timespec t {};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Waits for `value` for at most 10 s; async-signal-safe.
bool AwaitStage(int value) {
    const double deadline = Now() + 10.0;
    while (stage.load() < value) {
        if (Now() > deadline) return false;
        ::sched_yield();
    }
    return true;
}

void BetweenTheHandlersSteps() {
    stage.store(1);
    (void)AwaitStage(2);
}

}  // namespace race

TEST(Termination, ASignalNotedOnAnotherThreadAsTheLastDeferralEndsIsActedOn) {
    for (const bool commit : {false, true}) {
        SCOPED_TRACE(commit ? "a commit held back" : "a run");
        ChildProcess child([&](ChildProcess& self) {
            InstallTerminationHandlers();
            SetSignalNotedHook(race::BetweenTheHandlersSteps);
            // The other thread takes the signal while it waits in a read; it
            // starts before the commit blocks the signals, so as not to
            // inherit the mask.
            int wake[2];
            if (::pipe(wake) != 0) {
                self.Say("no pipe");
                return;
            }
            std::thread other([&] {
                char c = 0;
                while (::read(wake[0], &c, 1) < 0 && errno == EINTR) {
                }
            });
            std::optional<TerminationDeferred> run;
            std::optional<SignalsHeldBack> held;
            if (commit) {
                held.emplace();
            } else {
                run.emplace();
            }
            ::pthread_kill(other.native_handle(), SIGTERM);
            if (!race::AwaitStage(1)) self.Say("the handler never came between its steps");
            run.reset();
            held.reset();
            race::stage.store(2);
            if (::write(wake[1], "g", 1) != 1) ::close(wake[1]);  // the end of the pipe wakes it too
            other.join();
            self.Say("after the deferral, " + Requested());
        });
        EXPECT_EQ(child.Finish(), "");
        EXPECT_TRUE(KilledBy(child.Status(), SIGTERM));
    }
}

}  // namespace
