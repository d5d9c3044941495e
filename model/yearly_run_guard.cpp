/*
 * Stops a yearly run (Ky = 1) that neither begins a new series nor continues one whose years are
 * under way.
 */
#include "model/yearly_run_guard.h"

#include "dataset/datamod.h"
#include "model/model_counters.h"
#include "model/run_state.h"
#include "platform/core/errors.h"

void CheckYearlyRun() {
    const TDataMod& d = DataMod;
    if (d.Ky != 1 || ModelCounters.AnnualPhase() == 1 || ModelCounters.YearsDone() > 0) return;
    throw KorvaneError("The year-by-year series is not under way. Please start it again from its first year.");
}
