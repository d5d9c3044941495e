#pragma once
// The run's calls up to the run itself, in the one order the run accepts (as
// the Save/run sequence makes them), for tests and the bench that look
// between a run's steps: the input of the data set in hand taken, a new run
// or series started, the full input check. True when the check passed and
// the run may follow (ModelRun.Run(inputFile)).
#include <string>

#include "run/model_run.h"

inline bool TakeAndCheck(const std::string& inputFile) {
    ModelRun.TakeInput(inputFile);
    ModelRun.TakeModeFromKy();
    if (ModelRun.NewInput()) ModelRun.Start();
    return !ModelRun.CheckInput().errors;
}
