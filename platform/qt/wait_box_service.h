#pragma once
// The wait for another run's turn in the window: after a second a box says
// what the window waits for, with a Cancel button that gives the wait up.
// The window keeps repainting meanwhile; the box is modal, so nothing else
// can be started while it waits.
#include <memory>

#include "platform/core/services.h"

class QProgressDialog;

class WaitBoxService : public WaitService {
public:
    WaitBoxService();
    ~WaitBoxService() override;
    bool KeepWaiting(const std::string& text, int waitedMs) override;
    void WaitOver() override;

private:
    std::unique_ptr<QProgressDialog> box_;
};
