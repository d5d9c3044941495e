#include "model/output_files.h"

#include "model/run_state.h"

TRunFiles RunOutputFiles;
TWarningList WarnFile;

// The names under which the model's writers reach the call's files.
TextWriter& ResFile = RunOutputFiles.Res;
TextWriter& FrqFile = RunOutputFiles.Frq;
TextWriter& TrfFile = RunOutputFiles.Trf;
