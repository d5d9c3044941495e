#pragma once
// The model's own counters of a run and a series, which it writes as it
// computes (the year count in each year's last block, the series' phase, the
// stop at the aquifer bottom) and puts back when a call is undone. Every other
// part of the program only reads them: the fields are private, written only
// by the model's routines named friends below; the run's part (no year done
// at a new run or the series' end, the phase of a new series) is two routines
// of the counters that only the run holds the key to.
#include <cstdint>

class TModelRun;
struct TModelCall;
struct TSeriesCarry;
// The tests' way to put a unit of the model in a series' state without
// running one (tests/support/series_state_probe.h).
struct TSeriesStateProbe;

class TModelCounters {
public:
    TModelCounters() = default;
    TModelCounters(const TModelCounters&) = delete;
    TModelCounters& operator=(const TModelCounters&) = delete;

    // Years completed earlier in the current series.
    std::int32_t YearsDone() const noexcept { return yearsDone_; }
    // 1 = a new series starts (the run), 0 = a series under way, 2 = a run
    // completed and its marker written.
    std::uint8_t AnnualPhase() const noexcept { return annualPhase_; }
    // The water table fell below the aquifer bottom in the last call.
    bool AquiferBottomReached() const noexcept { return aquiferBottomReached_; }

    // Only the run (TModelRun) can make one.
    class RunKey {
        friend class TModelRun;
        RunKey() = default;
    };
    // A new run or series, the end of a series or an Open: no year of a series is done.
    void ForgetYears(RunKey) noexcept { yearsDone_ = 0; }
    // A new series: its first yearly run is still to come.
    void StartSeries(RunKey) noexcept { annualPhase_ = 1; }
    // The counters of a program just started.
    void Reset(RunKey) noexcept {
        yearsDone_ = 0;
        annualPhase_ = 0;
        aquiferBottomReached_ = false;
    }

private:
    // The stop at the aquifer bottom and the marker's phase (model/run_driver.cpp).
    friend void RunCalculation(const TModelCall& call);
    // The year count in each year's last block (model/result_file.cpp).
    friend void WriteSeasonResults(double& A, double& B, double& Io, double& Ts, double& GuIrr, double& IaA,
                                   double& IaB, double& Lc, double& U, double& Fw, double& GwIrr);
    // A later year's start and a failed call's undoing (model/carry_over.cpp).
    friend void RestoreYearState();
    friend void PutBackSeriesCarry(const TSeriesCarry& kept);
    friend struct TSeriesStateProbe;

    std::int32_t yearsDone_ = 0;
    std::uint8_t annualPhase_ = 0;
    bool aquiferBottomReached_ = false;
};

// The one set of counters of the program.
extern TModelCounters ModelCounters;
