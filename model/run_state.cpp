// The one instance of the model's run state and its open files.
#include "model/run_state.h"

TRunState RunState;

TextWriter WarnFile;
TextWriter ResFile;
TextWriter FrqFile;
TextWriter TrfFile;

SeasonArray UInput;
