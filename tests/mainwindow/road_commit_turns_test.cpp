// The window's Save/run and korvane-run putting their files in place under
// one name at once, each way round: the later commit waits for the earlier
// one's renames (the window blocks meanwhile, as a run does), and the files
// under the name are then all the later run's. A window run whose wait runs
// out says so, puts nothing of its own in place, and the other run's commit
// ends whole.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "model/output_files.h"
#include "platform/files/commit_turn.h"
#include "tests/mainwindow/road_fixture.h"
#include "tests/mainwindow/stopped_tool_run.h"
#include "tests/support/held_process.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr const char* kAfterItsResult = "right after its result file took its name";

class CommitTurnRoadTest : public RoadTest {
protected:
    void TearDown() override {
        SetCommitTurnHooks({});
        RunOutputFiles.turnWait = CommitTurn::kWait;
        RoadTest::TearDown();
    }
    // korvane-run's input: the annual example over its ten years, as x.dat
    // in the data folder. The window saves its own as x.INP there: both
    // commit the name x.
    std::string TheirInput() { return Variant("annual_no_drains.inp", "x.dat", {}); }
    // The window's: the same example over five years.
    void OpenFiveYears() {
        OpenInput(Example("annual_no_drains.inp"));
        MainForm->Edit2_1->setText("5");
    }
    // The frequency file's years (one block a year, year 0 the first).
    int FrequencyYears() {
        return LinesStartingWith(FileLines(Data("x.frq")), " #") - 1;
    }
    // The run's files are one run's of `years` years: its result and frequency file, its marker.
    void ExpectOneRunsFilesOf(int years) {
        std::vector<int> expected;
        for (int year = 0; year <= years; ++year) expected.push_back(year);
        EXPECT_EQ(BlockYears(Data("x.res")), expected);
        EXPECT_EQ(FrequencyYears(), years);
        EXPECT_TRUE(Exists(Data("x.trf")));
    }
    // The data folder's entries.
    std::set<std::string> DataFolder() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(data))
            names.insert(entry.path().filename().string());
        return names;
    }
    // An entry of the data folder named after this process (a temporary of the window's).
    bool AnyOfTheWindows() const {
        const std::string mark = "." + std::to_string(::getpid()) + "-";
        for (const std::string& name : DataFolder())
            if (name.find(mark) != std::string::npos) return true;
        return false;
    }
    const std::set<std::string> kInputsAndRunFiles = {"annual_no_drains.inp", "x.dat", "x.INP",
                                                      "x.res",                "x.frq", "x.trf"};
};

// korvane-run has put its result file in place and holds the name's turn;
// the window's Save/run of the name computes, finds the turn taken and
// waits, and korvane-run goes on: once it has ended, the window puts all its
// files in place, the five years' run's.
TEST_F(CommitTurnRoadTest, TheWindowWaitsForKorvaneRunsCommitAndPutsAllItsFilesInPlaceAfterIt) {
    StoppedToolRun other(start.Path(), TheirInput(), {{"KORVANE_SHIM_STOP_AFTER_RENAME", "2"}}, kAfterItsResult);
    ASSERT_EQ(BlockYears(Data("x.res")).size(), 11u);
    ASSERT_FALSE(Exists(Data("x.frq")));
    int waits = 0;
    SetCommitTurnHooks({[&] {
                            ++waits;
                            other.Continue();
                        },
                        {}});
    OpenFiveYears();
    services.Answer({true});
    SaveRun(Data("x"));
    EXPECT_EQ(waits, 1);
    EXPECT_EQ(Last(services.messages), "Calculations were done and the output is saved in " + Data("x.res") +
                                           "   Use the Output tabsheet to see the results.");
    if (waits == 0) other.Continue();  // lest it wait for good
    EXPECT_EQ(other.Finished(), 0);
    ExpectOneRunsFilesOf(5);
    EXPECT_EQ(DataFolder(), kInputsAndRunFiles);
}

// The window holds the name's turn in its commit; korvane-run of the name
// computes, finds the turn taken and waits. Once the window's commit has
// ended (its five years' files in place), korvane-run puts all its own in
// place, the ten years' run's.
TEST_F(CommitTurnRoadTest, KorvaneRunWaitsForTheWindowsCommitAndPutsAllItsFilesInPlaceAfterIt) {
    const std::string theirs = TheirInput();
    std::unique_ptr<StoppedToolRun> other;
    SetCommitTurnHooks({{}, [&] {
                            if (!other) {
                                other = std::make_unique<StoppedToolRun>(
                                    start.Path(), theirs, std::map<std::string, std::string>{{"KORVANE_SHIM_STOP_AT_TAKEN", "2"}},
                                    "when it finds the name's turn taken");
                            }
                        }});
    OpenFiveYears();
    services.Answer({true});
    SaveRun(Data("x"));
    ASSERT_TRUE(other);
    EXPECT_EQ(Last(services.messages), "Calculations were done and the output is saved in " + Data("x.res") +
                                           "   Use the Output tabsheet to see the results.");
    ExpectOneRunsFilesOf(5);
    other->Continue();
    EXPECT_EQ(other->Finished(), 0);
    ExpectOneRunsFilesOf(10);
    EXPECT_EQ(DataFolder(), kInputsAndRunFiles);
}

// korvane-run stays stopped in its commit: the window's wait runs out (here
// after a second), the run fails with the message that names the name and
// says what to do, none of its files are in place and none are left; the
// input is saved all the same. korvane-run's commit then ends whole.
TEST_F(CommitTurnRoadTest, AWindowRunWhoseWaitRunsOutSaysSoAndPutsNothingInPlace) {
    RunOutputFiles.turnWait = std::chrono::milliseconds(1000);
    StoppedToolRun other(start.Path(), TheirInput(), {{"KORVANE_SHIM_STOP_AFTER_RENAME", "2"}}, kAfterItsResult);
    const std::string theirResult = Bytes(Data("x.res"));
    OpenFiveYears();
    services.messages.clear();
    services.Answer({true});
    SaveRun(Data("x"));
    const std::vector<std::string> said = {
        "Another run is putting its files in place under the name " + Data("x") +
            " (the .res, .frq and .trf files): this run waited 1 second for it to finish, then gave up; none of "
            "its own files were put in place or removed there. Run it again once the other run has ended. If no "
            "other run of that name is under way, on this computer or on another one sharing the folder, delete " +
            Data("x.res.lock") + ", which a run cut short while putting its files in place left behind.",
        "The calculations were not completed, so this run has no output. The input file " + Data("x.INP") +
            " holds the new input; the result, frequency and marker files under its name, if any, are an earlier "
            "run's, left as they were; once the cause above is put right, use Save/run to compute the run again."};
    EXPECT_EQ(services.messages, said);
    EXPECT_EQ(Bytes(Data("x.res")), theirResult);
    EXPECT_FALSE(Exists(Data("x.frq")));
    EXPECT_FALSE(Exists(Data("x.trf")));
    EXPECT_TRUE(Exists(Data("x.INP")));
    EXPECT_FALSE(AnyOfTheWindows());
    EXPECT_NE(CurrentPage(), MainForm->Output_TabSheet);
    other.Continue();
    EXPECT_EQ(other.Finished(), 0);
    ExpectOneRunsFilesOf(10);
    EXPECT_EQ(DataFolder(), kInputsAndRunFiles);
}

}  // namespace
