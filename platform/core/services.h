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

// Install a service (nullptr puts the default back). The caller keeps ownership.
void SetMessageService(MessageService* service);
void SetPauseService(PauseService* service);
void SetProgressSink(ProgressSink* sink);

void ShowMessage(const std::string& text);
bool MessageYesNo(const std::string& text);
void Pause(int milliseconds);
void AddProgressLine(const std::string& line);

// The pause after each progress line, in milliseconds.
inline constexpr int kProgressPauseMs = 500;
