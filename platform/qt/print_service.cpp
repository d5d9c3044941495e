#include "platform/qt/print_service.h"

#include <QFileInfo>
#include <QProcess>

#include "platform/core/services.h"

bool LpPrintService::PrintFile(const std::string& path) {
    // An absolute path never starts with '-', so lp cannot take it for an option.
    QString file = QFileInfo(QString::fromStdString(path)).absoluteFilePath();
    if (QProcess::startDetached(program_, {file})) return true;
    ShowMessage("The file \"" + path + "\" could not be printed: the print command \"" +
                program_.toStdString() + "\" could not be started.");
    return false;
}
