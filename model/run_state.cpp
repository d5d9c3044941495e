// The one instance of the model's run state.
#include "model/run_state.h"

#include "dataset/datamod.h"
#include "model/model_counters.h"

TRunState RunState;
TModelCounters ModelCounters;

SeasonArray UInput;

int BlockYear() {
    const int Ns = DataMod.Ns;
    return (Ns + RunState.StepNo - 1) / Ns + ModelCounters.YearsDone();
}
