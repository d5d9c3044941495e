#pragma once
// Ctrl-C, a closed terminal or a kill (SIGINT, SIGHUP, SIGTERM) during a run:
// the run is undone, or its commit is finished, before the process ends, so
// that no half-written or mixed set of files is left behind. Outside a run the
// signals end the process at once, as they always did. POSIX, no Qt.

// Installs the handlers of SIGINT, SIGHUP and SIGTERM; once, at the start of
// a program (the window's main block, korvane-run). Safe to call again. A
// signal the program was started to ignore (nohup, a background job) stays
// ignored. The handlers restart the calls they interrupt (SA_RESTART).
void InstallTerminationHandlers();

// While an object lives (a run), the three signals are only noted; when the
// outermost one ends, a signal noted meanwhile ends the process by that
// signal's default action, as if it had come then. Objects nest. The first
// object installs the handlers if the program has not.
class TerminationDeferred {
public:
    TerminationDeferred();
    ~TerminationDeferred();
    TerminationDeferred(const TerminationDeferred&) = delete;
    TerminationDeferred& operator=(const TerminationDeferred&) = delete;
};

// A signal was noted inside a TerminationDeferred: the run should stop at its
// next step and undo what it wrote.
bool TerminationRequested();

// While an object lives (a removal that moves a file aside and back), the three
// signals are blocked in this thread, so no handler runs in the middle; one
// that came meanwhile is delivered when the object ends. One that another
// thread takes meanwhile is only noted, as inside a TerminationDeferred, and
// acted on when the last such object ends. Objects nest.
class SignalsHeldBack {
public:
    SignalsHeldBack();
    ~SignalsHeldBack();
    SignalsHeldBack(const SignalsHeldBack&) = delete;
    SignalsHeldBack& operator=(const SignalsHeldBack&) = delete;
};

// For tests: a function the handler calls between noting a signal and
// looking for a deferral in force, so that a test can end the last deferral
// on another thread just there. It runs inside the handler: only
// async-signal-safe calls. nullptr (the default) for none.
void SetSignalNotedHook(void (*hook)());
