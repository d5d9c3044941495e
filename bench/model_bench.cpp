// Time of one model run in one go of the longest example (99 years of four
// seasons), with the pauses after the progress lines switched off. Reports
// the time per run and per season step; the files are written as in a real
// run, so their writing is part of the figure.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "dataset/datamod.h"
#include "model/model.h"
#include "platform/core/decimal_separator.h"
#include "platform/core/extended.h"
#include "platform/core/file_system.h"
#include "platform/core/services.h"

namespace {

class SilentServices : public MessageService, public PauseService, public ProgressSink {
public:
    void ShowMessage(const std::string&) override {}
    bool AskYesNo(const std::string&) override { return false; }
    void Pause(int) override {}
    void AddProgressLine(const std::string&) override {}
};

void BM_RunFourSeasons99Years(benchmark::State& state) {
    SilentServices silent;
    SetMessageService(&silent);
    SetPauseService(&silent);
    SetProgressSink(&silent);
    SetDecimalSeparator('.');

    const std::string previous = CurrentFolder();
    char pattern[] = "/tmp/korvane-bench-XXXXXX";
    const std::string folder = ::mkdtemp(pattern);
    SetCurrentFolder(folder);
    const std::string input = folder + "/four_seasons_99_years.inp";
    std::filesystem::copy_file(std::string(KORVANE_SOURCE_DIR) + "/examples/four_seasons_99_years.inp", input);

    DataMod.FileName = input;
    if (!DataMod.ReadInputFile()) {
        state.SkipWithError("the example input file could not be read");
        return;
    }
    // A run changes some inputs in the data set (the rotation key, reduced
    // irrigation ...): every run starts from the data set as read.
    const TDataMod loaded = DataMod;
    const int steps = loaded.Ns * loaded.Ny;

    for (auto _ : state) {
        DataMod = loaded;
        for (int s = 1; s <= DataMod.Ns; ++s) UInput[s] = static_cast<double>(1 - Extended(DataMod.A[s]) - DataMod.B[s]);
        DataMod.FileName = input;
        DataMod.AnnualMode = false;
        RunState.YearsDone = 0;
        RunState.AquiferBottomReached = false;
        RunCalculation();
        benchmark::DoNotOptimize(RunState.Dw);
    }
    state.counters["season_steps"] = steps;
    state.counters["per_season_step"] =
        benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);

    SetCurrentFolder(previous);
    std::filesystem::remove_all(folder);
    SetMessageService(nullptr);
    SetPauseService(nullptr);
    SetProgressSink(nullptr);
}

BENCHMARK(BM_RunFourSeasons99Years)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
