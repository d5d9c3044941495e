/*
 * Installs the window services on construction and removes them on destruction.
 */
#include "platform/qt/qt_services.h"

QtServices::QtServices() {
    SetMessageService(&messages);
    SetPauseService(&pause);
    SetProgressSink(&progress);
    SetFileDialogService(&fileDialogs);
    SetPrintService(&printer);
}

QtServices::~QtServices() {
    // Cleared in this body, which runs before the members are destroyed.
    SetMessageService(nullptr);
    SetPauseService(nullptr);
    SetProgressSink(nullptr);
    SetFileDialogService(nullptr);
    SetPrintService(nullptr);
}
