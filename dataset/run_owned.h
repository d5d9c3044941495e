#pragma once
// A field of the run's and the series' state (the year reached, the series'
// names, the model's year count ...): every part of the program reads it as
// it would a plain field, and only its writer changes it. The run
// (TModelRun, run/model_run.h) writes the series' state; the model writes
// its own counters (YearsDone, AnnualPhase, AquiferBottomReached) through
// TModelCounters (model/model_counters.h) as it computes. A whole data set
// or run state assigned anew (a fresh program in a test) resets it.
#include <concepts>
#include <type_traits>

class TModelRun;
struct TModelCounters;
// The tests' way to put a unit of the model or a page in a series' state
// without running one (tests/support/series_state_probe.h).
struct TSeriesStateProbe;

template <typename T>
class RunOwned {
public:
    RunOwned() = default;
    operator const T&() const noexcept { return value_; }
    const T& Value() const noexcept { return value_; }
    friend bool operator==(const RunOwned& a, const RunOwned& b) { return a.value_ == b.value_; }
    template <typename U>
        requires(!std::is_same_v<U, RunOwned>) && requires(const T& t, const U& u) {
            { t == u } -> std::convertible_to<bool>;
        }
    friend bool operator==(const RunOwned& a, const U& b) {
        return a.value_ == b;
    }

private:
    friend class TModelRun;
    friend struct TModelCounters;
    friend struct TSeriesStateProbe;
    RunOwned& operator=(const T& value) {
        value_ = value;
        return *this;
    }
    T value_{};
};
