#pragma once
// Printing through the system's print command: the file is handed to `lp`
// as one argument of an argument list, never through a shell command line,
// so no character of a file name can run anything. Like a shell's "Print"
// verb it returns at once; the command prints in the background.
#include <utility>

#include <QString>

#include "platform/core/dialog_services.h"

class LpPrintService : public PrintService {
public:
    explicit LpPrintService(QString program = QStringLiteral("lp")) : program_(std::move(program)) {}
    bool PrintFile(const std::string& path) override;

private:
    QString program_;
};
