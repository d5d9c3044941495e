#pragma once
// Test doubles of the user-interaction services: they record every message,
// progress line and pause, and answer Yes/No questions from a queue. A
// question with the queue empty fails the test (and answers No).
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/services.h"

class RecordingServices : public MessageService, public PauseService, public ProgressSink {
public:
    RecordingServices() {
        SetMessageService(this);
        SetPauseService(this);
        SetProgressSink(this);
    }
    ~RecordingServices() override {
        SetMessageService(nullptr);
        SetPauseService(nullptr);
        SetProgressSink(nullptr);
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

    void Answer(std::initializer_list<bool> list) { answers.insert(answers.end(), list); }

    std::vector<std::string> messages;
    std::vector<std::string> questions;
    std::vector<std::string> progress;
    std::vector<int> pauses;
    std::vector<std::string> events;  // everything in order
    std::deque<bool> answers;
};
