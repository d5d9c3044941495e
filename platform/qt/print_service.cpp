#include "platform/qt/print_service.h"

#include <QFileInfo>
#include <QProcess>

#include "platform/core/services.h"

bool LpPrintService::PrintFile(const std::string& path) {
    const QString command = QStringLiteral("the print command \"%1\"").arg(program_);
    auto fail = [&](const QString& why) {
        ShowMessage(QStringLiteral("The file \"%1\" could not be printed%2").arg(QString::fromStdString(path), why)
                        .toStdString());
        return false;
    };
    // An absolute path never starts with '-', so lp cannot take it for an option.
    const QString file = QFileInfo(QString::fromStdString(path)).absoluteFilePath();
    QProcess lp;
    // lp's job number on standard output is of no use to the user; its
    // refusals come on standard error.
    lp.setStandardInputFile(QProcess::nullDevice());
    lp.setStandardOutputFile(QProcess::nullDevice());
    lp.start(program_, {file});
    if (!lp.waitForStarted()) return fail(QStringLiteral(": %1 could not be started.").arg(command));
    if (!lp.waitForFinished(answerWaitMs_)) {
        lp.kill();
        lp.waitForFinished();
        return fail(QStringLiteral(": %1 gave no answer within %2 seconds and was stopped.")
                        .arg(command)
                        .arg(answerWaitMs_ / 1000));
    }
    if (lp.exitStatus() != QProcess::NormalExit)
        return fail(QStringLiteral(": %1 stopped unexpectedly.").arg(command));
    if (lp.exitCode() == 0) return true;
    const QString answer = QString::fromLocal8Bit(lp.readAllStandardError()).trimmed();
    if (answer.isEmpty())
        return fail(QStringLiteral(": %1 ended with exit status %2.").arg(command).arg(lp.exitCode()));
    return fail(QStringLiteral(". The print command \"%1\" answered:\n%2").arg(program_, answer));
}
