#pragma once
// The file dialogs on Qt's own dialog (not the desktop's native one, whose
// filters often match only lower-case extensions): filters match in either
// case, a save dialog asks no overwrite question (the program asks its own),
// and a name typed without extension gets the default one.
#include <QStringList>

#include "platform/core/dialog_services.h"

class QtFileDialogService : public FileDialogService {
public:
    std::optional<std::string> RunFileDialog(const FileDialogRequest& request) override;
};

// "Input files (*.inp)|*.inp" -> {"Input files (*.inp)"}: Qt's filter strings.
QStringList QtNameFilters(const std::string& filter);
