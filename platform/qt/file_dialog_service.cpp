#include "platform/qt/file_dialog_service.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>

QStringList QtNameFilters(const std::string& filter) {
    QStringList parts = QString::fromStdString(filter).split('|');
    QStringList result;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        QString patterns = parts[i + 1].trimmed().replace(';', ' ');
        // Qt reads the patterns from the parentheses of the description.
        if (!description.contains('(' + patterns + ')')) description += " (" + patterns + ')';
        result << description;
    }
    if (result.isEmpty()) result << QStringLiteral("All files (*)");
    return result;
}

std::optional<std::string> QtFileDialogService::RunFileDialog(const FileDialogRequest& request) {
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    // A link chosen stays the name chosen: a run's results land beside it,
    // not beside the file it leads to.
    dialog.setOption(QFileDialog::DontResolveSymlinks, true);
    bool save = request.kind == FileDialogKind::Save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // A name that does not exist may be typed in an open dialog too: the
    // commands say themselves that the file does not exist.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(QtNameFilters(request.filter));
    dialog.setDefaultSuffix(QString::fromStdString(request.defaultExt));
    QString folder = QString::fromStdString(request.initialFolder);
    dialog.setDirectory(folder.isEmpty() ? QDir::currentPath() : folder);
    if (!request.fileName.empty()) {
        dialog.selectFile(QString::fromStdString(FileNamePart(request.fileName)));
    }
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    QStringList files = dialog.selectedFiles();
    if (files.isEmpty()) return std::nullopt;
    return QDir::cleanPath(QFileInfo(files.first()).absoluteFilePath()).toStdString();
}
