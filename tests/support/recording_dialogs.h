#pragma once
// Test doubles of the file dialogs and the print command: each dialog the
// program opens is recorded with its settings and answered from a queue (a
// chosen path, or a cancel). A dialog with the queue empty fails the test and
// is cancelled. The program's FileDialog makes an accepted file's folder
// current itself, so a double only has to name the file.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/dialog_services.h"

class RecordingFileDialogs : public FileDialogService {
public:
    RecordingFileDialogs() { SetFileDialogService(this); }
    ~RecordingFileDialogs() override { SetFileDialogService(nullptr); }
    RecordingFileDialogs(const RecordingFileDialogs&) = delete;
    RecordingFileDialogs& operator=(const RecordingFileDialogs&) = delete;

    std::optional<std::string> RunFileDialog(const FileDialogRequest& request) override {
        requests.push_back(request);
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected file dialog (filter " << request.filter << ")";
            return std::nullopt;
        }
        std::optional<std::string> answer = answers.front();
        answers.pop_front();
        return answer;
    }

    void Choose(const std::string& path) { answers.push_back(path); }  // the next dialog returns this file
    void Cancel() { answers.push_back(std::nullopt); }                 // the next dialog is cancelled

    std::vector<FileDialogRequest> requests;
    std::deque<std::optional<std::string>> answers;
};

class RecordingPrinter : public PrintService {
public:
    RecordingPrinter() { SetPrintService(this); }
    ~RecordingPrinter() override { SetPrintService(nullptr); }
    RecordingPrinter(const RecordingPrinter&) = delete;
    RecordingPrinter& operator=(const RecordingPrinter&) = delete;

    PrintOutcome PrintFile(const std::string& path) override {
        printed.push_back(path);
        return outcome;
    }

    std::vector<std::string> printed;
    PrintOutcome outcome{true, ""};  // what every print answers
};
