#pragma once
// Printing through the system's print command: the file is handed to `lp`
// as one argument of an argument list, never through a shell command line,
// so no character of a file name can run anything. The service waits for
// the command's answer, which comes as soon as the print system has taken
// the file or refused it, and words the outcome for the user: the request id
// lp gave when it took the file, lp's own message and the next step when it
// did not; a command that gives no answer within the wait is stopped.
#include <utility>

#include <QString>

#include "platform/core/dialog_services.h"

class LpPrintService : public PrintService {
public:
    // How long the print command may take to answer, in milliseconds.
    static constexpr int kAnswerWaitMs = 30000;

    explicit LpPrintService(QString program = QStringLiteral("lp"), int answerWaitMs = kAnswerWaitMs)
        : program_(std::move(program)), answerWaitMs_(answerWaitMs) {}
    PrintOutcome PrintFile(const std::string& path) override;

private:
    QString program_;
    int answerWaitMs_;
};
