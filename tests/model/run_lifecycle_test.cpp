// The run's one lifecycle, as the window and korvane-run follow it: the run
// decides and shows from its own check and its own warnings, never from a
// list read back from the folder; its lists are its report, removed only
// while they are still its own; a list that cannot be written is said once
// and decides nothing; a failed run counts none of its warnings as given;
// calls out of order are refused.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "dataset/datamod.h"
#include "dataset/list_files.h"
#include "model/model.h"
#include "model/model_counters.h"
#include "model/output_files.h"
#include "run/model_run.h"
#include "platform/core/decimal_separator.h"
#include "platform/core/file_system.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/recording_services.h"
#include "tests/support/series_state_probe.h"
#include "tests/support/temp_folder.h"

namespace {

std::string Example(const std::string& name) { return std::string(KORVANE_SOURCE_DIR) + "/examples/" + name; }

class RunLifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetDecimalSeparator('.');
        WarnFile.Discard();
        ModelRun.Reset();
        RunState = TRunState{};
        DataMod = TDataMod{};
        ClearOnceOnlyWarningFlags();
        ModelRun.StartOver();
    }
    void TearDown() override {
        std::string text;
        if (ModelRun.AnnualMode()) ModelRun.EndSeries(text);
        WarnFile.Discard();
    }
    // The example copied into the test's folder, read into the data set.
    std::string Take(const std::string& example, const std::string& as) {
        const std::string path = folder.File(as);
        std::filesystem::copy_file(Example(example), path);
        DataMod.FileName = path;
        EXPECT_TRUE(DataMod.ReadInputFile());
        DataMod.FileName = path;
        return path;
    }
    // The preparation both front ends make before the first run or year.
    void Begin(const std::string& path) {
        ModelRun.TakeInput(path);
        ModelRun.TakeModeFromKy();
        ModelRun.Start();
    }
    // The next Save/run of the same input, the run or series going on.
    void Again(const std::string& path) {
        ModelRun.TakeInput(path);
        ModelRun.TakeModeFromKy();
    }
    std::string Text(const std::string& name) { return folder.Read(name); }

    TempFolder folder;
    RecordingServices services;
};

TEST_F(RunLifecycleTest, TheVerdictIsTheRunsOwnCheckWhateverTheFolderHolds) {
    const std::string path = Take("annual_no_drains.inp", "x.inp");
    Begin(path);
    // Another run's list of errors under the name does not refuse this sound input.
    folder.Write("Error.lst", " THE FOLLOWING ERRORS WERE FOUND IN THE INPUT FILE:\r\n\r\n another run's error\r\n");
    TInputCheck check = ModelRun.CheckInput();
    EXPECT_FALSE(check.errors);
    EXPECT_EQ(check.lines.size(), 2u);
    EXPECT_EQ(Text("Error.lst"), " THE FOLLOWING ERRORS WERE FOUND IN THE INPUT FILE:\r\n\r\n");
    EXPECT_TRUE(ModelRun.RunJustDone());

    // An input the check refuses is refused, though the folder's list says nothing.
    DataMod.Dc = DataMod.Dr;
    folder.Write("Error.lst", "");
    ModelRun.StartNotRun();
    Begin(path);
    check = ModelRun.CheckInput();
    EXPECT_TRUE(check.errors);
    EXPECT_EQ(check.lines.back(), " Critical depth Dc must be > rootzone depth Dr.");
    EXPECT_THROW(ModelRun.Run(path), std::logic_error);

    // Its own list goes; another run's list under the name would stay.
    ASSERT_TRUE(ModelRun.HasOwnErrorList());
    ModelRun.RemoveOwnErrorList();
    EXPECT_FALSE(FileExists(folder.File("Error.lst")));
    Again(path);
    ModelRun.CheckInput();
    folder.Write("Error.lst", "another run's\r\n");
    ModelRun.RemoveOwnErrorList();
    EXPECT_EQ(Text("Error.lst"), "another run's\r\n");
}

// Every call out of the one order is refused, and changes nothing: the run
// stands where it stood.
TEST_F(RunLifecycleTest, CallsOutOfOrderAreRefused) {
    const std::string path = Take("year_by_year.inp", "y.inp");
    const auto refused = [&](const char* what, const std::function<void()>& call) {
        SCOPED_TRACE(what);
        const TRunStep step = ModelRun.Step();
        const bool newInput = ModelRun.NewInput();
        const std::int32_t year = ModelRun.AnnualStep();
        EXPECT_THROW(call(), std::logic_error);
        EXPECT_EQ(ModelRun.Step(), step);
        EXPECT_EQ(ModelRun.NewInput(), newInput);
        EXPECT_EQ(ModelRun.AnnualStep(), year);
    };
    // Nothing taken yet.
    refused("a check before the input is taken", [] { ModelRun.CheckInput(); });
    refused("a start before the input is taken", [] { ModelRun.Start(); });
    refused("the mode before the input is taken", [] { ModelRun.TakeModeFromKy(); });
    refused("a run before the input is taken", [&] { ModelRun.Run(path); });
    // Taken, but no run or series started.
    ModelRun.TakeInput(path);
    ModelRun.TakeModeFromKy();
    refused("the input taken twice", [&] { ModelRun.TakeInput(path); });
    refused("a check of a run never started", [] { ModelRun.CheckInput(); });
    refused("a run never started", [&] { ModelRun.Run(path); });
    ModelRun.Start();
    refused("the input taken again after the start", [&] { ModelRun.TakeInput(path); });
    refused("a run not checked", [&] { ModelRun.Run(path); });
    refused("no year computed to count", [] { ModelRun.NextYear(); });
    refused("a start-over during a Save/run", [] { ModelRun.StartOver(); });
    refused("the Output tab's look during a Save/run", [] { ModelRun.RunSeen(); });
    refused("Close output during a Save/run", [] { ModelRun.CloseOutput(); });
    refused("Open during a Save/run", [] { ModelRun.EndSeriesOnOpen(); });
    refused("a series' end during a Save/run", [] {
        std::string text;
        ModelRun.EndSeries(text);
    });
    ASSERT_FALSE(ModelRun.CheckInput().errors);
    refused("the input taken after the check", [&] { ModelRun.TakeInput(path); });
    refused("a check twice", [] { ModelRun.CheckInput(); });
    EXPECT_EQ(ModelRun.Run(path), RunOutcome::Completed);
    refused("checked once, run once", [&] { ModelRun.Run(path); });
    refused("the next year's input before this year is counted", [&] { ModelRun.TakeInput(path); });
    EXPECT_TRUE(ModelRun.NextYear());
    refused("a year counted twice", [] { ModelRun.NextYear(); });
    EXPECT_EQ(ModelRun.AnnualStep(), 2);
    EXPECT_EQ(ModelRun.YearInputFile(), path);  // after year 1, the series' first input
    // The next year's Save/run: the series goes on, it does not start again.
    Again(path);
    refused("a start during a series", [] { ModelRun.Start(); });
    ASSERT_FALSE(ModelRun.CheckInput().errors);
    EXPECT_EQ(ModelRun.Run(path), RunOutcome::Completed);
    EXPECT_TRUE(ModelRun.NextYear());
    EXPECT_EQ(ModelRun.AnnualStep(), 3);
}

// Each step of a series holds what run/model_run.h says of it, call by call,
// and a run put out of its truths by hand (a counter off by a year, a phase
// or an end that the series cannot have, a call's file left open) has the
// truth it breaks named; the builds the tests run unoptimised refuse its next
// step change.
TEST_F(RunLifecycleTest, EachStepHoldsItsTruthsAndABrokenOneIsNamed) {
    const std::string path = Take("year_by_year.inp", "y.inp");
    const auto holds = [](const char* after) { EXPECT_EQ(ModelRun.BrokenStepTruth(), "") << "after " << after; };
    holds("the start");
    Begin(path);
    holds("the start of the series");
    ASSERT_FALSE(ModelRun.CheckInput().errors);
    holds("the check");
    ASSERT_EQ(ModelRun.Run(path), RunOutcome::Completed);
    ASSERT_EQ(ModelRun.Step(), TRunStep::YearComputed);
    holds("year 1");
    ASSERT_TRUE(ModelRun.NextYear());
    holds("year 1 counted");
    Again(path);
    holds("year 2 taken");
    ASSERT_FALSE(ModelRun.CheckInput().errors);
    holds("year 2 checked");

    struct Break {
        const char* name;
        std::function<void()> make, undo;
        const char* truth;  // a part of the text naming it
    };
    const Break breaks[] = {
        {"a year counted twice", [] { TSeriesStateProbe::SetYearsDone(2); },
         [] { TSeriesStateProbe::SetYearsDone(1); }, "year 2 to compute, yet the model counts 2 years done"},
        {"a series' year with a new series' phase", [] { TSeriesStateProbe::SetAnnualPhase(1); },
         [] { TSeriesStateProbe::SetAnnualPhase(0); }, "a series under way, yet the model's phase is 1"},
        {"a series both under way and ended", [] { TSeriesStateProbe::SetAnnualEnded(true); },
         [] { TSeriesStateProbe::SetAnnualEnded(false); }, "both under way and ended"},
        {"a call's file left open",
         [&] { RunOutputFiles.Trf.Open(folder.File("left.trf"), TextWriter::Mode::Replace); },
         [] { RunOutputFiles.Trf.Undo(); }, "still open"},
    };
    for (const Break& b : breaks) {
        SCOPED_TRACE(b.name);
        b.make();
        EXPECT_NE(ModelRun.BrokenStepTruth().find(b.truth), std::string::npos) << ModelRun.BrokenStepTruth();
#ifndef NDEBUG
        EXPECT_THROW(ModelRun.StartNotRun(), std::logic_error);
        ASSERT_EQ(ModelRun.Step(), TRunStep::Idle);
        b.undo();
        Again(path);
        ASSERT_FALSE(ModelRun.CheckInput().errors);
#else
        b.undo();
#endif
        holds(b.name);
    }
    EXPECT_EQ(FolderNames(folder.Path()), (std::vector<std::string>{"Error.lst", "Warning.lst", "y.frq", "y.inp", "y.res"}));
    EXPECT_EQ(ModelRun.Run(path), RunOutcome::Completed);
    holds("year 2");
}

// What the folder's list holds is the report of the run that wrote it last;
// a run removes it only while it is still its own.
TEST_F(RunLifecycleTest, ASeriesRemovesTheFoldersListOnlyWhileItIsItsOwn) {
    const std::string path = Take("year_by_year.inp", "y.inp");
    Begin(path);
    ASSERT_FALSE(ModelRun.CheckInput().errors);
    ModelRun.Run(path);
    ASSERT_TRUE(ModelRun.HasOwnWarningList());
    EXPECT_EQ(Text("Warning.lst"), WarnFile.Text());

    folder.Write("Warning.lst", "another run's\r\n");
    std::string text;
    ASSERT_TRUE(ModelRun.EndSeries(text));
    EXPECT_EQ(text, WarnFile.Text());
    ModelRun.RemoveOwnWarningList();
    EXPECT_EQ(Text("Warning.lst"), "another run's\r\n");
    EXPECT_FALSE(ModelRun.HasOwnWarningList());
    EXPECT_TRUE(ModelRun.NewInput());

    // Still its own, the list goes with the series.
    Begin(path);
    ASSERT_FALSE(ModelRun.CheckInput().errors);
    ModelRun.Run(path);
    ModelRun.EndSeries(text);
    ModelRun.RemoveOwnWarningList();
    EXPECT_FALSE(FileExists(folder.File("Warning.lst")));
}

// A folder standing under the list's name: the run is computed and put in
// place all the same, and says which list it could not write and why, once
// for each list while the program runs.
TEST_F(RunLifecycleTest, AListThatCannotBeWrittenDecidesNothing) {
    const std::string path = Take("annual_no_drains.inp", "x.inp");
    std::filesystem::create_directory(folder.File("Warning.lst"));
    std::filesystem::create_directory(folder.File("Error.lst"));
    Begin(path);
    ASSERT_FALSE(ModelRun.CheckInput().errors);
    EXPECT_FALSE(ModelRun.HasOwnErrorList());
    EXPECT_EQ(ModelRun.Run(path), RunOutcome::Completed);
    EXPECT_TRUE(FileExists(folder.File("x.res")));
    EXPECT_TRUE(FileExists(folder.File("x.trf")));
    ASSERT_EQ(services.messages.size(), 2u);
    for (const std::string list : {"Error.lst", "Warning.lst"}) {
        const std::string said = "The list \"" + folder.File(list) + "\" could not be written: ";
        EXPECT_EQ(std::count_if(services.messages.begin(), services.messages.end(),
                                [&](const std::string& m) { return m.rfind(said, 0) == 0; }),
                  1)
            << list;
    }
    EXPECT_FALSE(ModelRun.HasOwnWarningList());
    EXPECT_TRUE(std::filesystem::is_directory(folder.File("Warning.lst")));
    // The folder around is writable: what stands in the way is said, not a lack of rights.
    EXPECT_EQ(services.messages[0], "The list \"" + folder.File("Error.lst") +
                                        "\" could not be written: a folder stands under its name. The run goes on "
                                        "from what it found itself; to keep its lists, remove or rename that folder.");

    // Said once while the program runs: later runs and a whole series say nothing more.
    for (int run = 0; run < 2; ++run) {
        ModelRun.StartOver();
        Begin(path);
        ASSERT_FALSE(ModelRun.CheckInput().errors);
        EXPECT_EQ(ModelRun.Run(path), RunOutcome::Completed);
    }
    const std::string series = Take("year_by_year.inp", "s.inp");
    ModelRun.StartOver();
    Begin(series);
    for (;;) {
        ASSERT_FALSE(ModelRun.CheckInput().errors);
        ModelRun.Run(series);
        if (!ModelRun.NextYear()) break;
        Again(series);
    }
    std::string text;
    ModelRun.EndSeries(text);
    EXPECT_EQ(services.messages.size(), 2u);
    EXPECT_EQ(ModelRun.AnnualStep(), 4);  // all three years were computed

    // A new start of the program says it again.
    ClearOnceOnlyWarningFlags();
    ModelRun.StartOver();
    Begin(path);
    ASSERT_FALSE(ModelRun.CheckInput().errors);
    ModelRun.Run(path);
    EXPECT_EQ(services.messages.size(), 4u);
}

// A run that fails at its end has given no warning: the next run that
// completes gives them all again, and the folder keeps the earlier list.
TEST_F(RunLifecycleTest, AFailedRunCountsNoneOfItsWarningsAsGiven) {
    const std::string path = Take("four_seasons_99_years.inp", "f.inp");
    folder.Write("Warning.lst", "an earlier run's\r\n");
    Begin(path);
    ASSERT_FALSE(ModelRun.CheckInput().errors);
    {
        FileSizeLimit limit(64 * 1024);  // the result file does not fit
        EXPECT_THROW(ModelRun.Run(path), InOutError);
    }
    EXPECT_FALSE(ModelRun.RunJustDone());
    EXPECT_EQ(Text("Warning.lst"), "an earlier run's\r\n");
    EXPECT_FALSE(FileExists(folder.File("f.res")));

    Again(path);
    ASSERT_FALSE(ModelRun.CheckInput().errors);
    EXPECT_EQ(ModelRun.Run(path), RunOutcome::Completed);
    const std::string list = Text("Warning.lst");
    EXPECT_EQ(list.rfind(" THE FOLLOWING RUNTIME WARNINGS ARE GIVEN:", 0), 0u) << list;
    EXPECT_NE(list.find(" The drainage re-use (DRR) is reduced to equal the drainage."), std::string::npos) << list;
}

}  // namespace
