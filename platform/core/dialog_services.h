#pragma once
// The file dialogs and the print command as services, so that tests script
// the user's choices. A FileDialog holds the settings of one dialog of a
// window (kind, filter, default extension, initial folder, last file name);
// Execute runs it through the installed service and, when the user accepts,
// makes the chosen file's folder the current folder, as the program expects
// of its platform. Without an installed service every dialog is cancelled and
// nothing is printed.
#include <optional>
#include <string>
#include <utility>

#include "platform/core/file_system.h"

enum class FileDialogKind { Open, Save };

// What a dialog service is asked to show.
struct FileDialogRequest {
    FileDialogKind kind = FileDialogKind::Open;
    std::string filter;         // "Input files (*.inp)|*.inp": description|pattern pairs joined by '|'
    std::string defaultExt;     // "inp": added when a typed name has no extension
    std::string initialFolder;  // folder the dialog opens in ("" = the current folder)
    std::string fileName;       // name proposed in the name field ("" = none)
};

class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    // The chosen file as an absolute path, or nothing when the user cancelled.
    // A save dialog asks no overwrite question of its own.
    virtual std::optional<std::string> RunFileDialog(const FileDialogRequest& request) = 0;
};

// What became of a file handed to the print command.
struct PrintOutcome {
    bool sent = false;    // the print system took the file
    std::string message;  // for the user: that it was sent, or why not and the next step; "" = nothing to say
};

class PrintService {
public:
    virtual ~PrintService() = default;
    // Hands the file to the system's print command and waits for its answer.
    // It shows no message itself: the caller first ends its own sign of the
    // wait (a busy cursor must not stay over the message box), then shows it.
    virtual PrintOutcome PrintFile(const std::string& path) = 0;
};

namespace dialog_services_detail {
inline FileDialogService* g_fileDialogs = nullptr;
inline PrintService* g_printer = nullptr;
}  // namespace dialog_services_detail

// Install a service (nullptr removes it). The caller keeps ownership.
inline void SetFileDialogService(FileDialogService* service) {
    dialog_services_detail::g_fileDialogs = service;
}
inline void SetPrintService(PrintService* service) { dialog_services_detail::g_printer = service; }

// Prints through the installed service; without one nothing is sent and there is nothing to say.
inline PrintOutcome PrintFile(const std::string& path) {
    auto* printer = dialog_services_detail::g_printer;
    return printer != nullptr ? printer->PrintFile(path) : PrintOutcome{};
}

// One file dialog of a window with its settings.
class FileDialog {
public:
    FileDialog() = default;
    FileDialog(FileDialogKind kind, std::string filter, std::string defaultExt)
        : Kind(kind), Filter(std::move(filter)), DefaultExt(std::move(defaultExt)) {}

    // Shows the dialog; true when the user chose a file, which is then in
    // FileName and whose folder is then the current folder.
    bool Execute() {
        auto* service = dialog_services_detail::g_fileDialogs;
        if (service == nullptr) return false;
        FileDialogRequest request{Kind, Filter, DefaultExt, InitialDir, FileName};
        std::optional<std::string> chosen = service->RunFileDialog(request);
        if (!chosen) return false;
        FileName = *chosen;
        std::string folder = FileFolder(FileName);
        if (!folder.empty()) SetCurrentFolder(folder);
        return true;
    }

    FileDialogKind Kind = FileDialogKind::Open;
    std::string Filter;      // description|pattern pairs
    std::string DefaultExt;  // without the dot
    std::string InitialDir;  // the folder the next Execute opens in
    std::string FileName;    // the file chosen last (or proposed for the next Execute)
};
