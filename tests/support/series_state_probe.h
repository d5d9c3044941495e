#pragma once
// Puts a unit of the model, a page or a file reader in a series' state
// without running the series: the only writer of the run's series state
// besides the run, and of the model's counters besides the model, and only
// in tests.
#include <cstdint>
#include <string>

#include "model/model_counters.h"
#include "run/model_run.h"

struct TSeriesStateProbe {
    // The run's series state (run/model_run.h).
    static void SetAnnualStep(std::int32_t step) { ModelRun.annualStep_ = step; }
    static void SetAnnualMode(bool mode) { ModelRun.annualMode_ = mode; }
    static void SetAnnualEnded(bool ended) { ModelRun.annualEnded_ = ended; }
    static void SetOutputBaseName(const std::string& name) { ModelRun.outputBaseName_ = name; }
    static void SetSeriesFileName(const std::string& name) { ModelRun.seriesFileName_ = name; }
    // The model's counters (model/model_counters.h).
    static void SetYearsDone(std::int32_t years) { ModelCounters.yearsDone_ = years; }
    static void SetAnnualPhase(std::uint8_t phase) { ModelCounters.annualPhase_ = phase; }
    // Whether the run's step truths (run/model_run.h) are held to.
    static bool StepTruthsChecked() { return ModelRun.checkStepTruths_; }
    static void CheckStepTruths(bool on) { ModelRun.checkStepTruths_ = on; }
};

// While it lives, the run's step truths go unchecked: for a test that puts
// the run in a state no step leads to, to see what refuses it.
class StepTruthsUnchecked {
public:
    StepTruthsUnchecked() { TSeriesStateProbe::CheckStepTruths(false); }
    ~StepTruthsUnchecked() { TSeriesStateProbe::CheckStepTruths(true); }
    StepTruthsUnchecked(const StepTruthsUnchecked&) = delete;
    StepTruthsUnchecked& operator=(const StepTruthsUnchecked&) = delete;
};
