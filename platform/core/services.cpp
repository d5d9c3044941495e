/*
 * Routes messages, questions, pauses and progress lines through three replaceable service
 * pointers. Each starts on a default object at file scope that writes to standard error or sleeps.
 * A setter swaps the pointer, and each free function forwards its call to whichever object is
 * installed at that moment.
 */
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

StderrMessages g_defaultMessages;
SleepingPause g_defaultPause;
StderrProgress g_defaultProgress;

MessageService* g_messages = &g_defaultMessages;
PauseService* g_pause = &g_defaultPause;
ProgressSink* g_progress = &g_defaultProgress;

}  // namespace

// A null argument restores the default, so the pointer is never null; only the pointer is stored,
// so an installed service must outlive its use.
void SetMessageService(MessageService* service) { g_messages = service ? service : &g_defaultMessages; }
void SetPauseService(PauseService* service) { g_pause = service ? service : &g_defaultPause; }
void SetProgressSink(ProgressSink* sink) { g_progress = sink ? sink : &g_defaultProgress; }

void ShowMessage(const std::string& text) { g_messages->ShowMessage(text); }
bool MessageYesNo(const std::string& text) { return g_messages->AskYesNo(text); }
void Pause(int milliseconds) { g_pause->Pause(milliseconds); }
void AddProgressLine(const std::string& line) { g_progress->AddProgressLine(line); }
