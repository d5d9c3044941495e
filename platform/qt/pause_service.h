#pragma once
// The pause between progress lines: the windows are painted first, so the
// line just added is visible, then the thread sleeps. The loop is not run
// while waiting, so no other handler can start in the middle of a command.
#include "platform/core/services.h"

class RepaintingPause : public PauseService {
public:
    void Pause(int milliseconds) override;
};
