#include "platform/qt/print_service.h"

#include <signal.h>
#include <unistd.h>

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace {

// What the user can do next, by what went wrong. lpstat and lpoptions come
// with lp, so whoever has lp has them too.
const QString kChoosePrinter = QStringLiteral(
    "To choose a default printer, use lpoptions -d NAME (lpstat -p lists the printers and their state), "
    "then Print again.");
const QString kCheckPrintSystem = QStringLiteral(
    "lpstat -r tells whether the print system is running, and lpstat -p lists the printers and their "
    "state; once the print system runs, Print again.");
const QString kInstallPrintCommand = QStringLiteral(
    "The print command comes with the print system's client programs (on Debian, the package cups-client); "
    "once it is installed, Print again.");

}  // namespace

PrintOutcome LpPrintService::PrintFile(const std::string& path) {
    // An absolute path never starts with '-', so lp cannot take it for an
    // option; it is also the name the user is told, as lp got it.
    const QString file = QFileInfo(QString::fromStdString(path)).absoluteFilePath();
    const QString command = QStringLiteral("the print command \"%1\"").arg(program_);
    auto failed = [&](const QString& why, const QString& next) {
        return PrintOutcome{
            false, QStringLiteral("The file \"%1\" could not be printed%2\n%3").arg(file, why, next).toStdString()};
    };
    QProcess lp;
    lp.setStandardInputFile(QProcess::nullDevice());
    // lp in a process group of its own, so that stopping it stops whatever
    // it started too.
    lp.setChildProcessModifier([] { setpgid(0, 0); });
    lp.start(program_, {file});
    if (!lp.waitForStarted())
        return failed(QStringLiteral(": %1 could not be started.").arg(command), kInstallPrintCommand);
    if (!lp.waitForFinished(answerWaitMs_)) {
        // lp is not yet reaped here (at most a zombie), so its group id is
        // still its own.
        const qint64 group = lp.processId();
        if (group > 0) ::kill(-static_cast<pid_t>(group), SIGKILL);
        lp.kill();
        lp.waitForFinished();
        return failed(QStringLiteral(": %1 gave no answer within %2 seconds and was stopped.")
                          .arg(command)
                          .arg(answerWaitMs_ / 1000),
                      kCheckPrintSystem);
    }
    if (lp.exitStatus() != QProcess::NormalExit)
        return failed(QStringLiteral(": %1 stopped unexpectedly.").arg(command), kCheckPrintSystem);
    if (lp.exitCode() == 0) {
        // lp tells on standard output what it did with the file, in English
        // "request id is PRINTER-42 (1 file(s))"; in another language its own
        // words are passed on, since the id cannot be told from them.
        const QString said = QString::fromLocal8Bit(lp.readAllStandardOutput()).trimmed();
        static const QRegularExpression requestId(QStringLiteral("request id is (\\S+)"));
        const QRegularExpressionMatch id = requestId.match(said);
        QString text = QStringLiteral("The file \"%1\" was sent to the printer").arg(file);
        if (id.hasMatch())
            text += QStringLiteral(" (request id %1).").arg(id.captured(1));
        else if (said.isEmpty())
            text += QStringLiteral("; %1 gave no request id.").arg(command);
        else
            text += QStringLiteral(". The print command \"%1\" answered:\n%2").arg(program_, said);
        return PrintOutcome{true, text.toStdString()};
    }
    // lp's refusals come on standard error.
    const QString answer = QString::fromLocal8Bit(lp.readAllStandardError()).trimmed();
    if (answer.isEmpty())
        return failed(QStringLiteral(": %1 ended with exit status %2.").arg(command).arg(lp.exitCode()),
                      kChoosePrinter);
    return failed(QStringLiteral(". The print command \"%1\" answered:\n%2").arg(program_, answer), kChoosePrinter);
}
