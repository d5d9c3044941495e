// Time of the longest example (99 years of four seasons), with the pauses
// after the progress lines switched off, in three ways:
// - the model run in one go through the Save/run sequence, per run and per season
//   step (its input check and files as in a real run, so they are part of
//   the figure);
// - the windowless runner's road end to end, as korvane-run takes it: read
//   the input file, the full input check with its Error.lst, the run and its
//   files;
// - korvane-run as a whole process, start-up included, wall-clock time; ten
//   runs, of which the median is the figure to compare;
// and, as counters beside them, the water-table steps of every example.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "dataset/datamod.h"
#include "run/headless_run.h"
#include "model/model.h"
#include "model/water_balance.h"
#include "platform/core/decimal_separator.h"
#include "platform/core/extended.h"
#include "platform/core/file_system.h"
#include "platform/core/services.h"
#include "run/model_run.h"
#include "tests/support/test_front_end.h"

namespace {

// Silent services, the point as separator and a fresh folder holding a copy
// of the example, made current; all put back and removed on destruction,
// also when a benchmark stops with an error.
class SilentExampleFolder : public MessageService, public PauseService, public ProgressSink {
public:
    static constexpr const char* kName = "four_seasons_99_years.inp";
    SilentExampleFolder() : previous_(CurrentFolder()) {
        SetMessageService(this);
        SetPauseService(this);
        SetProgressSink(this);
        SetDecimalSeparator('.');
        char pattern[] = "/tmp/korvane-bench-XXXXXX";
        path_ = ::mkdtemp(pattern);
        std::filesystem::copy_file(std::string(KORVANE_SOURCE_DIR) + "/examples/" + kName, path_ + "/" + kName);
        SetCurrentFolder(path_);
    }
    ~SilentExampleFolder() override {
        SetCurrentFolder(previous_);
        std::filesystem::remove_all(path_);
        SetMessageService(nullptr);
        SetPauseService(nullptr);
        SetProgressSink(nullptr);
    }
    SilentExampleFolder(const SilentExampleFolder&) = delete;
    SilentExampleFolder& operator=(const SilentExampleFolder&) = delete;
    const std::string& Path() const { return path_; }
    std::string Input() const { return path_ + "/" + kName; }

    void ShowMessage(const std::string&) override {}
    bool AskYesNo(const std::string&) override { return false; }
    void Pause(int) override {}
    void AddProgressLine(const std::string&) override {}

private:
    std::string previous_;
    std::string path_;
};

// A run in one go of the data set in DataMod from `input`, through the
// Save/run sequence as korvane-run takes it: its input check included.
void RunInOneGo(const std::string& input) {
    DataMod.FileName = input;
    ModelRun.StartOver();
    if (SaveRunOrThrow(input) != TSaveRunEnd::RunDone)
        throw std::runtime_error("the example input failed the input check");
}

void BM_RunFourSeasons99Years(benchmark::State& state) {
    SilentExampleFolder folder;
    const std::string input = folder.Input();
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
        RunInOneGo(input);
        benchmark::DoNotOptimize(RunState.Dw);
    }
    state.counters["season_steps"] = steps;
    state.counters["per_season_step"] =
        benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
}

BENCHMARK(BM_RunFourSeasons99Years)->Unit(benchmark::kMillisecond);

void BM_HeadlessRunFourSeasons99Years(benchmark::State& state) {
    SilentExampleFolder folder;
    for (auto _ : state) {
        ClearOnceOnlyWarningFlags();  // as korvane-run does at its start
        std::string message;
        if (RunInputFileHeadless(SilentExampleFolder::kName, false, message) != HeadlessOutcome::Done) {
            state.SkipWithError(message.c_str());
            break;
        }
    }
}

BENCHMARK(BM_HeadlessRunFourSeasons99Years)->Unit(benchmark::kMillisecond);

// Not a time: the 1 mm water-table steps of each example's run in one go (a
// year-by-year example computed in one go too, the most a run of it can
// take), logged as counters so that the run's step bound can be kept well
// above them. The figure to compare is max_run_steps against the bound.
void BM_WaterTableStepsOfTheExamples(benchmark::State& state) {
    SilentExampleFolder folder;
    const char* examples[] = {"annual_no_drains.inp", "two_seasons_drains_reuse.inp", "rice_and_wells.inp",
                              "saline_farmers_responses.inp", "four_seasons_99_years.inp", "year_by_year.inp"};
    std::int64_t most = 0;
    for (auto _ : state) {
        for (const char* name : examples) {
            const std::string input = folder.Path() + "/" + name;
            std::filesystem::copy_file(std::string(KORVANE_SOURCE_DIR) + "/examples/" + name, input,
                                       std::filesystem::copy_options::overwrite_existing);
            DataMod.FileName = input;
            if (!DataMod.ReadInputFile()) {
                state.SkipWithError("an example input file could not be read");
                return;
            }
            DataMod.Ky = 0;
            RunInOneGo(input);
            state.counters[std::string("steps_") + name] = static_cast<double>(RunState.WaterTableSteps);
            if (RunState.WaterTableSteps > most) most = RunState.WaterTableSteps;
        }
    }
    state.counters["max_run_steps"] = static_cast<double>(most);
    state.counters["run_step_bound"] = static_cast<double>(kMaxRunWaterTableSteps);
}

BENCHMARK(BM_WaterTableStepsOfTheExamples)->Unit(benchmark::kMillisecond)->Iterations(1);

#ifdef KORVANE_RUN_PATH
void BM_KorvaneRunProcess(benchmark::State& state) {
    SilentExampleFolder folder;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.Path().c_str());
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);  // the progress lines
    char program[] = KORVANE_RUN_PATH;
    char input[] = "four_seasons_99_years.inp";  // SilentExampleFolder::kName
    char* argv[] = {program, input, nullptr};
    for (auto _ : state) {
        pid_t pid = 0;
        int status = 0;
        if (posix_spawn(&pid, program, &actions, nullptr, argv, environ) != 0 || waitpid(pid, &status, 0) != pid ||
            !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("korvane-run did not run the example");
            break;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
}

// One process per measurement, ten measurements: the median is the figure.
BENCHMARK(BM_KorvaneRunProcess)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(10);
#endif

}  // namespace

BENCHMARK_MAIN();
