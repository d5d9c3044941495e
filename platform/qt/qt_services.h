#pragma once
// The window half of the platform services, installed together by the
// program's main block: message boxes, the repainting pause, the progress
// memo, the file dialogs and the print command. The destructor uninstalls them.
#include "platform/qt/file_dialog_service.h"
#include "platform/qt/memo_progress_sink.h"
#include "platform/qt/message_box_service.h"
#include "platform/qt/pause_service.h"
#include "platform/qt/print_service.h"

class QtServices {
public:
    QtServices();
    ~QtServices();
    QtServices(const QtServices&) = delete;
    QtServices& operator=(const QtServices&) = delete;

    MessageBoxService messages;
    RepaintingPause pause;
    MemoProgressSink progress;  // its memo is set once the main window exists
    QtFileDialogService fileDialogs;
    LpPrintService printer;
};
