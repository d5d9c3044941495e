#include "platform/core/services.h"

#include <chrono>
#include <iostream>
#include <thread>

namespace {

class StderrMessages : public MessageService {
public:
    void ShowMessage(const std::string& text) override { std::cerr << text << '\n'; }
    // Without a window nobody can answer: a question is refused.
    bool AskYesNo(const std::string& text) override {
        std::cerr << text << " [No]\n";
        return false;
    }
};

class SleepingPause : public PauseService {
public:
    void Pause(int milliseconds) override {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }
};

class StderrProgress : public ProgressSink {
public:
    void AddProgressLine(const std::string& line) override { std::cerr << line << '\n'; }
};

class StderrWait : public WaitService {
public:
    bool KeepWaiting(const std::string& text, int waitedMs) override {
        if (waitedMs >= kTurnNoticeMs && !told_) {
            std::cerr << text << '\n';
            told_ = true;
        }
        return waitedMs < kTurnGiveUpMs;
    }
    void WaitOver() override { told_ = false; }

private:
    bool told_ = false;
};

StderrMessages g_defaultMessages;
SleepingPause g_defaultPause;
StderrProgress g_defaultProgress;
StderrWait g_defaultWait;

MessageService* g_messages = &g_defaultMessages;
PauseService* g_pause = &g_defaultPause;
ProgressSink* g_progress = &g_defaultProgress;
WaitService* g_wait = &g_defaultWait;

}  // namespace

void SetMessageService(MessageService* service) { g_messages = service ? service : &g_defaultMessages; }
void SetPauseService(PauseService* service) { g_pause = service ? service : &g_defaultPause; }
void SetProgressSink(ProgressSink* sink) { g_progress = sink ? sink : &g_defaultProgress; }
void SetWaitService(WaitService* service) { g_wait = service ? service : &g_defaultWait; }

void ShowMessage(const std::string& text) { g_messages->ShowMessage(text); }
bool MessageYesNo(const std::string& text) { return g_messages->AskYesNo(text); }
void Pause(int milliseconds) { g_pause->Pause(milliseconds); }
void AddProgressLine(const std::string& line) { g_progress->AddProgressLine(line); }
bool KeepWaiting(const std::string& text, int waitedMs) { return g_wait->KeepWaiting(text, waitedMs); }
void WaitOver() { g_wait->WaitOver(); }

HeldMessages::HeldMessages() : previous_(g_messages) { g_messages = this; }

HeldMessages::~HeldMessages() {
    g_messages = previous_;
    for (const std::string& text : held_) {
        try {
            previous_->ShowMessage(text);
        } catch (...) {
            // a message that cannot be shown must not end the program while it unwinds
        }
    }
}

bool HeldMessages::AskYesNo(const std::string& text) { return previous_->AskYesNo(text); }
