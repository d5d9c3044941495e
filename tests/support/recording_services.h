#pragma once
// Test doubles of the user-interaction services: they record every message,
// progress line, pause and wait for another run's turn, and answer Yes/No
// questions from a queue. A question with the queue empty fails the test
// (and answers No). A wait goes on up to the windowless bound unless the
// test's `onWait` says otherwise; whatever it says, a wait that lasts
// kTestWaitLimitMs fails the test and is given up, so that a neighbour that
// never lets go cannot hold the test.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/services.h"

class RecordingServices : public MessageService, public PauseService, public ProgressSink, public WaitService {
public:
    RecordingServices() {
        SetMessageService(this);
        SetPauseService(this);
        SetProgressSink(this);
        SetWaitService(this);
    }
    ~RecordingServices() override {
        SetMessageService(nullptr);
        SetPauseService(nullptr);
        SetProgressSink(nullptr);
        SetWaitService(nullptr);
    }
    RecordingServices(const RecordingServices&) = delete;
    RecordingServices& operator=(const RecordingServices&) = delete;

    void ShowMessage(const std::string& text) override {
        messages.push_back(text);
        events.push_back("message: " + text);
    }
    bool AskYesNo(const std::string& text) override {
        questions.push_back(text);
        events.push_back("question: " + text);
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected question: " << text;
            return false;
        }
        bool a = answers.front();
        answers.pop_front();
        return a;
    }
    void Pause(int milliseconds) override {
        pauses.push_back(milliseconds);
        events.push_back("pause");
    }
    void AddProgressLine(const std::string& line) override {
        progress.push_back(line);
        events.push_back("progress: " + line);
    }

    bool KeepWaiting(const std::string& text, int waitedMs) override {
        if (!waiting_) events.push_back("wait: " + text);
        waiting_ = true;
        waits.push_back(text);
        if (waitedMs >= kTestWaitLimitMs) {
            ADD_FAILURE() << "waited " << waitedMs / 1000 << " s for the turn (" << text << "); gave it up";
            return false;
        }
        return onWait ? onWait(static_cast<int>(waits.size()), waitedMs) : waitedMs < kTurnGiveUpMs;
    }
    void WaitOver() override {
        waiting_ = false;
        events.push_back("wait over");
    }

    static constexpr int kTestWaitLimitMs = 2 * kTurnGiveUpMs;

    void Answer(std::initializer_list<bool> list) { answers.insert(answers.end(), list); }

    std::vector<std::string> messages;
    std::vector<std::string> questions;
    std::vector<std::string> progress;
    std::vector<int> pauses;
    std::vector<std::string> waits;   // the text of every call of a wait for a turn
    std::function<bool(int call, int waitedMs)> onWait;  // false gives the wait up
    std::vector<std::string> events;  // everything in order
    std::deque<bool> answers;

private:
    bool waiting_ = false;
};
