#pragma once
// Puts a unit of the model, a page or a file reader in a series' state
// without running the series: the only writer of the run's state besides the
// run and the model's counters, and only in tests.
#include "dataset/datamod.h"
#include "dataset/run_owned.h"

struct TSeriesStateProbe {
    template <typename T, typename V>
    static void Set(RunOwned<T>& field, const V& value) {
        field = static_cast<T>(value);
    }
};

// The page's inputs into the data set with its series' state kept, as the
// window's page transfer writes the inputs only.
inline void TakePageKeepingSeries(TDataMod& d, const TDataMod& page) {
    const TDataMod kept = d;
    d = page;
    TSeriesStateProbe::Set(d.AnnualStep, kept.AnnualStep.Value());
    TSeriesStateProbe::Set(d.AnnualMode, kept.AnnualMode.Value());
    TSeriesStateProbe::Set(d.AnnualEnded, kept.AnnualEnded.Value());
    TSeriesStateProbe::Set(d.AnnualPhase, kept.AnnualPhase.Value());
    TSeriesStateProbe::Set(d.OutputBaseName, kept.OutputBaseName.Value());
    TSeriesStateProbe::Set(d.YearInputFile, kept.YearInputFile.Value());
}
