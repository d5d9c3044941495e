#pragma once
// The user-interaction services the program calls: OK messages, the Yes/No
// confirmation, the pause after a progress line, and the progress memo.
// The window layer installs implementations on Qt; tests install recording
// doubles; without any, messages and progress go to standard error.
#include <string>
#include <vector>

class MessageService {
public:
    virtual ~MessageService() = default;
    virtual void ShowMessage(const std::string& text) = 0;  // a box with a single OK
    virtual bool AskYesNo(const std::string& text) = 0;     // true only for Yes
};

class PauseService {
public:
    virtual ~PauseService() = default;
    virtual void Pause(int milliseconds) = 0;  // shows what is painted, then waits
};

class ProgressSink {
public:
    virtual ~ProgressSink() = default;
    virtual void AddProgressLine(const std::string& line) = 0;
};

// The wait for another run's turn with the folder's lists (FolderLock). While
// the wait lasts, KeepWaiting is called about every kTurnPollMs with the time
// waited so far; false gives the wait up. WaitOver follows the last call,
// whether the turn came or not. The default tells standard error once, after
// kTurnNoticeMs, and gives up after kTurnGiveUpMs, so that a run that never
// ends its turn (a stopped process) cannot keep a windowless run waiting.
class WaitService {
public:
    virtual ~WaitService() = default;
    virtual bool KeepWaiting(const std::string& text, int waitedMs) = 0;
    virtual void WaitOver() = 0;
};

// Install a service (nullptr puts the default back). The caller keeps ownership.
void SetMessageService(MessageService* service);
void SetPauseService(PauseService* service);
void SetProgressSink(ProgressSink* sink);
void SetWaitService(WaitService* service);

void ShowMessage(const std::string& text);
bool MessageYesNo(const std::string& text);
void Pause(int milliseconds);
void AddProgressLine(const std::string& line);
bool KeepWaiting(const std::string& text, int waitedMs);
void WaitOver();

// How often the turn is tried while another run holds it, when the wait is
// first shown, and when a wait without a window gives up.
inline constexpr int kTurnPollMs = 50;
inline constexpr int kTurnNoticeMs = 1000;
inline constexpr int kTurnGiveUpMs = 30000;

// Holds back the OK messages given while it lives and shows them, in their
// order, when it ends: nobody then waits on a message box while the holder
// keeps other programs waiting (a lock held). Questions are asked at once.
class HeldMessages : public MessageService {
public:
    HeldMessages();
    ~HeldMessages() override;
    HeldMessages(const HeldMessages&) = delete;
    HeldMessages& operator=(const HeldMessages&) = delete;
    void ShowMessage(const std::string& text) override { held_.push_back(text); }
    bool AskYesNo(const std::string& text) override;

private:
    MessageService* previous_;
    std::vector<std::string> held_;
};

// The pause after each progress line, in milliseconds.
inline constexpr int kProgressPauseMs = 500;
