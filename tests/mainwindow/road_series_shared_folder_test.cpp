// A year-by-year series whose start-up folder other programs use between its
// years: runs in one go and series of korvane-run, started from the same
// folder, each give their own answer as they would alone, even when one is
// killed in the middle of its commit, and the series writes its own list
// again after its next year and ends whole, with all its own warnings and
// none of theirs. A series whose result file another program has written
// meanwhile ends, leaving that file as it is. The window and korvane-run at
// once each give their own answer, nobody waiting for anybody.
#include <signal.h>
#include <sys/wait.h>

#include <fstream>
#include <iterator>
#include <memory>

#include "tests/mainwindow/road_fixture.h"
#include "tests/mainwindow/stopped_tool_run.h"
#include "tests/support/held_process.h"
#include "tests/support/temp_folder.h"

namespace {

const std::string kComments = "One or more runtime comments are given.";
// The warnings of saline_farmers_responses.inp run in one go.
const std::string kOtherAreaReduced = " The irrigated area is reduced as a response";
const std::string kOtherKrChanged = " The initial rotation key Kr was changed from  4  to  1";

class SharedFolderTest : public RoadTest {
protected:
    // Year 1 of the three-year series with warnings under the name m, and
    // Yes to the next year.
    void StartSeries() {
        OpenInput(SeriesWithWarnings());
        ASSERT_EQ(DataMod.Ny, 3);
        services.Answer({true, true});
        SaveRun(Data("m"));
        ASSERT_EQ(ModelRun.AnnualStep(), 2);
        ASSERT_TRUE(Exists(Start("Warning.lst")));
    }
    // The Save/run of a later year; Yes to the year after it unless it is the last.
    void NextYear(int year) {
        if (year < 3) {
            services.Answer({true, true});
        } else {
            services.Answer({true});
        }
        SaveRun(Data("m year " + std::to_string(year)));
    }

    // Inputs of another program in a folder of its own: an example, or the
    // example with Dc below Dr, which the input check refuses.
    std::string OtherInput(const std::string& example) {
        std::filesystem::create_directories(Start("other"));
        const std::string input = Start("other/" + example);
        std::filesystem::copy_file(std::string(KORVANE_SOURCE_DIR) + "/examples/" + example, input,
                                   std::filesystem::copy_options::overwrite_existing);
        return input;
    }
    std::string OtherRefusedInput() {
        std::filesystem::create_directories(Start("other"));
        const std::string input = Start("other/refused.inp");
        std::filesystem::copy_file(Variant("annual_no_drains.inp", "refused.inp",
                                           {{"        3.0     2.5     5.0     2.50    2.00",
                                             "        3.0     2.5     5.0     2.50    0.50"}}),
                                   input, std::filesystem::copy_options::overwrite_existing);
        return input;
    }
    // korvane-run of such an input from the start-up folder, to its end.
    int OtherRun(const std::string& input, const QStringList& options = {}) {
        return RunWindowless(start.Path(), options + QStringList{QString::fromStdString(input)}, withoutLocks);
    }
    bool withoutLocks = false;  // the other runs on a file system without locks

    // The series has ended after its last year as it would alone: the
    // Output tab shows its result of years 0 to 3, the warning window its
    // own warnings of years 1 and 3 and no other run's, its list is gone
    // and the initial state is open again.
    void ExpectEndedWhole() {
        const std::string res = Data("m.res");
        EXPECT_EQ(Last(services.messages), kComments);
        for (const auto& m : services.messages) EXPECT_EQ(m.find("File not found"), std::string::npos) << m;
        EXPECT_EQ(CurrentPage(), MainForm->Output_TabSheet);
        EXPECT_EQ(Memo(MainForm->Output_Memo), FileLines(res));
        EXPECT_EQ(BlockYears(res), (std::vector<int>{0, 0, 1, 1, 2, 2, 3, 3}));
        EXPECT_EQ(LinesStartingWith(FileLines(res), " KORVANE:"), 1);
        const std::vector<std::string> shown = Memo(WarningForm->WarningMemo);
        EXPECT_TRUE(Contains(shown, kSeriesKrChanged));
        EXPECT_TRUE(Contains(shown, kSeriesIrrigationReduced));
        EXPECT_FALSE(Contains(shown, kOtherAreaReduced));
        EXPECT_FALSE(Contains(shown, kOtherKrChanged));
        EXPECT_FALSE(Exists(Start("Warning.lst")));
        EXPECT_FALSE(ModelRun.AnnualMode());
        EXPECT_TRUE(ModelRun.NewInput());
        EXPECT_TRUE(MainForm->Edit19_4->isEnabled());  // Dw0 unlocked
    }
};

TEST_F(SharedFolderTest, ARunInOneGoOfAnotherProgramBetweenTheYearsLeavesTheSeriesWhole) {
    StartSeries();
    // What a second window does between the years: a run in one go from the
    // same start-up folder, then the deletion of the folder's list.
    ASSERT_EQ(OtherRun(OtherInput("saline_farmers_responses.inp")), 0);
    std::filesystem::remove(Start("Warning.lst"));
    NextYear(2);
    NextYear(3);
    ExpectEndedWhole();

    // The next Save/run begins a new series: no year 4 for the ended one.
    ExpectANewSeriesNext(Data("m.res"), "n");
}

// Nothing here rests on locks: the same holds for other runs on a file
// system without any.
class BetweenTheYearsTest : public SharedFolderTest, public ::testing::WithParamInterface<bool> {};

TEST_P(BetweenTheYearsTest, OtherRunsHaveTheirOwnListsAndTheSeriesItsOwn) {
    withoutLocks = GetParam();
    StartSeries();
    const std::string year1 = Bytes(Start("Warning.lst"));
    ASSERT_NE(year1.find(kSeriesKrChanged), std::string::npos);
    EXPECT_EQ(OtherRun(OtherInput("saline_farmers_responses.inp")), 0);  // a run with warnings of its own
    const std::string theirs = Bytes(Start("Warning.lst"));
    EXPECT_NE(theirs.find(kOtherAreaReduced), std::string::npos);
    EXPECT_EQ(theirs.find(kSeriesKrChanged), std::string::npos);
    EXPECT_EQ(OtherRun(OtherRefusedInput()), 2);  // the folder's Error.lst is its own
    NextYear(2);
    const std::string year2 = Bytes(Start("Warning.lst"));
    EXPECT_EQ(year2.substr(0, year1.size()), year1);  // the series' whole list again
    EXPECT_EQ(year2.find(kOtherAreaReduced), std::string::npos);
    EXPECT_EQ(OtherRun(OtherInput("year_by_year.inp"), {"--series"}), 0);  // a whole series of its own
    NextYear(3);
    ExpectEndedWhole();
}

INSTANTIATE_TEST_SUITE_P(SharedFolder, BetweenTheYearsTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "WithoutLocks" : "WithLocks"; });

// A korvane-run started from the window's start-up folder, stopped just
// before its N-th rename (inside its commit from the second on).
class HeldRun : public StoppedToolRun {
public:
    HeldRun(const std::string& folder, const std::string& input, int renames)
        : StoppedToolRun(folder, input, {{"KORVANE_SHIM_STOP_AT_RENAME", std::to_string(renames)}},
                         "inside its commit") {}
};

// The window's Save/run, whole, while korvane-run from the same folder stands
// stopped inside its commit: nothing waits, and once the other run goes on
// and ends, each has given its own answer.
TEST_F(SharedFolderTest, TheWindowAndKorvaneRunAtOnceEachGiveTheirOwnAnswer) {
    for (bool windowRefused : {false, true}) {
        SCOPED_TRACE(windowRefused ? "the window's run refused" : "the window's run accepted");
        const std::string theirs = OtherInput("saline_farmers_responses.inp");
        HeldRun other(start.Path(), theirs, 2);  // before its result file takes its name
        OpenInput(Example("rice_and_wells.inp"));
        if (windowRefused) MainForm->Edit19_5->setText("0.50");  // Dc below Dr
        services.messages.clear();
        services.Answer({true});
        SaveRun(Data(windowRefused ? "window refused" : "window"));
        EXPECT_EQ(MainForm->InputErrors, windowRefused);
        if (!windowRefused) {
            EXPECT_EQ(Last(services.messages), kComments);
            EXPECT_EQ(Memo(WarningForm->WarningMemo),
                      (std::vector<std::string>{"", " THE FOLLOWING RUNTIME WARNINGS ARE GIVEN:", "",
                                                kSeriesIrrigationReduced, "    the irrigation is reduced.", "", ""}));
        }
        other.Continue();
        EXPECT_EQ(other.Finished(), 0);
        const std::string golden = std::string(KORVANE_SOURCE_DIR) + "/tests/model/golden/saline_farmers_responses";
        EXPECT_EQ(BlockYears(Start("other/saline_farmers_responses.res")), BlockYears(golden + ".res"));
        MainForm->PageControl1->setCurrentWidget(MainForm->Input_TabSheet);
    }
}

// korvane-run killed between the years, as its error list takes its name and
// inside its commit: nothing of it is left in the start-up folder's way, and
// the series goes on and ends whole.
TEST_F(SharedFolderTest, ARunKilledBetweenTheYearsLeavesTheSeriesWhole) {
    StartSeries();
    for (int renames : {1, 2, 5}) {
        HeldRun other(start.Path(), OtherInput("saline_farmers_responses.inp"), renames);
        other.Kill();
    }
    NextYear(2);
    NextYear(3);
    ExpectEndedWhole();
    for (const auto& entry : std::filesystem::directory_iterator(start.Path())) {
        const std::string name = entry.path().filename().string();
        EXPECT_NE(name[0], '.') << name;
    }
}

// Another program writes the series' result file between the years: the
// series' next year is refused with a message naming the file, the series
// ends, and the file stays as the other program wrote it.
TEST_F(SharedFolderTest, AResultFileAnotherProgramWroteBetweenTheYearsEndsTheSeries) {
    StartSeries();
    std::filesystem::create_directories(Start("sibling"));
    ASSERT_EQ(RunWindowless(Start("sibling"), {"--series", QString::fromStdString(Data("m.INP"))}), 0);
    const std::string theirs = Bytes(Data("m.res"));
    const std::string theirFrq = Bytes(Data("m.frq"));
    services.messages.clear();
    services.Answer({true});
    SaveRun(Data("m year 2"));
    ASSERT_FALSE(services.messages.empty());
    EXPECT_EQ(services.messages.front(),
              "The result file " + Data("m.res") +
                  " is no longer the file this series wrote: another program has replaced or changed it since "
                  "year 1. Year 2 was not computed, the series ends, and the file was left as it is. Save/run "
                  "starts the series again from year 1 under that name, replacing the file; another name keeps it.");
    EXPECT_EQ(Bytes(Data("m.res")), theirs);
    EXPECT_EQ(Bytes(Data("m.frq")), theirFrq);
    EXPECT_FALSE(ModelRun.AnnualMode());
    EXPECT_TRUE(ModelRun.AnnualEnded());
    EXPECT_TRUE(ModelRun.NewInput());
    EXPECT_TRUE(MainForm->Edit19_4->isEnabled());  // Dw0 unlocked
    EXPECT_NE(CurrentPage(), MainForm->Output_TabSheet);
    ExpectANewSeriesNext(Data("m.res"), "n");
}

// Another program's series list stands in the start-up folder: the window's
// runs show their own warnings, never its.
TEST_F(SharedFolderTest, TheWindowsRunsShowTheirOwnWarningsBesideAnotherSeriesList) {
    const char* list = " THE FOLLOWING RUNTIME WARNINGS ARE GIVEN:\r\n\r\n another series' warning\r\n second line\r\n\r\n";
    start.Write("Warning.lst", list);
    OpenInput(SeriesWithWarnings());
    MainForm->Edit2_1->setText("2");
    services.Answer({true, true});
    SaveRun(Data("m"));
    services.Answer({true});
    SaveRun(Data("m year 2"));
    EXPECT_EQ(Last(services.messages), kComments);
    std::vector<std::string> shown = Memo(WarningForm->WarningMemo);
    EXPECT_TRUE(Contains(shown, kSeriesKrChanged));
    EXPECT_FALSE(Contains(shown, " another series' warning"));
    EXPECT_FALSE(ModelRun.AnnualMode());

    start.Write("Warning.lst", list);
    MainForm->PageControl1->setCurrentWidget(MainForm->Input_TabSheet);
    OpenInput(Example("saline_farmers_responses.inp"));
    services.Answer({true});
    SaveRun(Data("one go"));
    EXPECT_EQ(Last(services.messages), kComments);
    shown = Memo(WarningForm->WarningMemo);
    EXPECT_TRUE(Contains(shown, kOtherAreaReduced));
    EXPECT_FALSE(Contains(shown, " another series' warning"));
}

}  // namespace
