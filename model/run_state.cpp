// The one instance of the model's run state and its open files.
#include "model/run_state.h"

#include "dataset/datamod.h"

TRunState RunState;

TextWriter WarnFile;
TextWriter ResFile;
TextWriter FrqFile;
TextWriter TrfFile;

SeasonArray UInput;

int BlockYear() {
    const int Ns = DataMod.Ns;
    return (Ns + RunState.StepNo - 1) / Ns + RunState.YearsDone;
}
