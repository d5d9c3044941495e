#include "platform/files/termination.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>

namespace {

constexpr int kSignals[] = {SIGINT, SIGHUP, SIGTERM};

// The handler reads these in whatever thread the signal reaches, so they are
// lock-free atomics: safe in a handler and seen by every thread.
static_assert(std::atomic<int>::is_always_lock_free);
std::atomic<int> deferredDepth{0};  // TerminationDeferred objects alive
std::atomic<int> heldBackCount{0};  // SignalsHeldBack objects alive, in all threads
std::atomic<int> notedSignal{0};    // the first signal noted meanwhile, 0 for none
std::atomic<bool> installed{false};
std::atomic<void (*)()> signalNotedHook{nullptr};
static_assert(std::atomic<void (*)()>::is_always_lock_free);

// Blocking the signals keeps them from this thread only; another thread may
// still take one in the middle of a commit, and must then only note it.
thread_local int heldBackDepth = 0;
thread_local sigset_t maskBeforeHoldingBack;

sigset_t TheSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (const int sig : kSignals) sigaddset(&set, sig);
    return set;
}

// Ends the process by the signal's default action. Async-signal-safe.
[[noreturn]] void EndBy(int sig) {
    struct sigaction dfl {};
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    sigaction(sig, &dfl, nullptr);
    sigset_t one;
    sigemptyset(&one);
    sigaddset(&one, sig);
    sigprocmask(SIG_UNBLOCK, &one, nullptr);
    raise(sig);
    // Not reached: the default action of all three ends the process.
    _exit(128 + sig);
}

// The handler notes the signal and then looks for a deferral; the end of a
// deferral drops its count and then looks for a note. All sequentially
// consistent, so of the two that race, at least one sees the other's step:
// either the handler sees no deferral left and ends the process, or the
// ending deferral sees the note and does. Looking before noting would let the
// last deferral end between the two and the signal be lost.
bool Deferring() {
    return deferredDepth.load(std::memory_order_seq_cst) > 0 || heldBackCount.load(std::memory_order_seq_cst) > 0;
}

void EndIfNotedAndNothingDefers() {
    const int sig = notedSignal.load(std::memory_order_seq_cst);
    if (sig != 0 && !Deferring()) EndBy(sig);
}

extern "C" void OnTerminationSignal(int sig) {
    int none = 0;
    notedSignal.compare_exchange_strong(none, sig, std::memory_order_seq_cst);
    if (void (*const hook)() = signalNotedHook.load(); hook != nullptr) hook();
    if (!Deferring()) EndBy(sig);
}

}  // namespace

void InstallTerminationHandlers() {
    if (installed.exchange(true)) return;
    struct sigaction action {};
    action.sa_handler = OnTerminationSignal;
    // One handler at a time: a second signal waits until the first is noted.
    action.sa_mask = TheSignals();
    // A read or write the signal interrupts goes on; the run looks at
    // TerminationRequested at its next step.
    action.sa_flags = SA_RESTART;
    for (const int sig : kSignals) {
        struct sigaction before {};
        // A signal the program was started to ignore (nohup, a background job)
        // stays ignored, as it would have without the handlers.
        if (sigaction(sig, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
        sigaction(sig, &action, nullptr);
    }
}

TerminationDeferred::TerminationDeferred() {
    // Without the handlers the signals would not be deferred but end the run at once.
    InstallTerminationHandlers();
    deferredDepth.fetch_add(1, std::memory_order_seq_cst);
}

TerminationDeferred::~TerminationDeferred() {
    deferredDepth.fetch_sub(1, std::memory_order_seq_cst);
    EndIfNotedAndNothingDefers();
}

bool TerminationRequested() { return notedSignal.load() != 0; }

void SetSignalNotedHook(void (*hook)()) { signalNotedHook.store(hook); }

SignalsHeldBack::SignalsHeldBack() {
    if (heldBackDepth++ == 0) {
        const sigset_t set = TheSignals();
        sigprocmask(SIG_BLOCK, &set, &maskBeforeHoldingBack);
    }
    heldBackCount.fetch_add(1, std::memory_order_seq_cst);
}

SignalsHeldBack::~SignalsHeldBack() {
    heldBackCount.fetch_sub(1, std::memory_order_seq_cst);
    // A signal that came to this thread meanwhile is pending and arrives with
    // the restored mask; one another thread noted is acted on here.
    if (--heldBackDepth == 0) sigprocmask(SIG_SETMASK, &maskBeforeHoldingBack, nullptr);
    EndIfNotedAndNothingDefers();
}
