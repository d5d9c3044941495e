#pragma once
// The files a call of the run driver writes, and the run's warning list: the
// model writes into them; the run (run/model_run.h) puts them in place
// together when the call completes, or undoes them when it fails.
#include "platform/files/run_files.h"
#include "model/warning_list.h"

// The result, frequency and marker files and the warning list's file of the call under way.
extern TRunFiles RunOutputFiles;
