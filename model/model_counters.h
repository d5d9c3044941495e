#pragma once
// The model's own counters of a run and a series, which it writes as it
// computes (the year count in each year's last block, the series' phase, the
// stop at the aquifer bottom) and puts back when a call is undone. Every
// other part of the program only reads them.
#include <cstdint>

#include "dataset/datamod.h"
#include "model/run_state.h"

struct TModelCounters {
    static void SetYearsDone(std::int32_t years) { RunState.YearsDone = years; }
    static void SetAnnualPhase(std::uint8_t phase) { DataMod.AnnualPhase = phase; }
    static void SetAquiferBottomReached(bool reached) { RunState.AquiferBottomReached = reached; }
};
