// A year-by-year series whose start-up folder other programs use between its
// years: runs in one go and series of korvane-run, started from the same
// folder, neither truncate nor delete the series' Warning.lst, and the series
// ends whole, with all its own warnings and none of theirs. The other way
// round, the window's runs leave another program's live series list as it was.
#include <memory>

#include "platform/core/folder_lock.h"
#include "tests/mainwindow/road_fixture.h"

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
        ASSERT_EQ(DataMod.AnnualStep, 2);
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
        return RunWindowless(start.Path(), options + QStringList{QString::fromStdString(input)});
    }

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
        EXPECT_FALSE(DataMod.AnnualMode);
        EXPECT_TRUE(MainForm->NewInput);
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

TEST_F(SharedFolderTest, OtherRunsBetweenTheYearsNeitherTruncateNorDeleteTheSeriesList) {
    StartSeries();
    const std::string year1 = Bytes(Start("Warning.lst"));
    ASSERT_NE(year1.find(kSeriesKrChanged), std::string::npos);
    EXPECT_EQ(OtherRun(OtherInput("saline_farmers_responses.inp")), 0);  // a run with warnings of its own
    EXPECT_EQ(Bytes(Start("Warning.lst")), year1);
    EXPECT_EQ(OtherRun(OtherRefusedInput()), 2);  // the folder's Error.lst is its own
    EXPECT_EQ(Bytes(Start("Warning.lst")), year1);
    NextYear(2);
    const std::string year2 = Bytes(Start("Warning.lst"));
    EXPECT_EQ(OtherRun(OtherInput("year_by_year.inp"), {"--series"}), 0);  // a whole series of its own
    EXPECT_EQ(Bytes(Start("Warning.lst")), year2);
    NextYear(3);
    ExpectEndedWhole();
}

// korvane-run started from the start-up folder while the window runs: the
// window's runs, one accepted and one refused by the input check, give what
// they give alone, and so do the other programs' runs. Whether the runs
// overlap is left to the machine; when they do, they take turns.
TEST_F(SharedFolderTest, TheWindowAndKorvaneRunAtOnceEachGiveTheirOwnAnswer) {
    for (bool windowRefused : {false, true}) {
        SCOPED_TRACE(windowRefused ? "the window's run refused" : "the window's run accepted");
        // The other programs' runs give the answer the window's does not.
        const QString theirs = QString::fromStdString(windowRefused ? OtherInput("saline_farmers_responses.inp")
                                                                    : OtherRefusedInput());
        std::vector<std::unique_ptr<QProcess>> others;
        for (int i = 0; i < 4; ++i) {
            others.push_back(std::make_unique<QProcess>());
            others.back()->setWorkingDirectory(QString::fromStdString(start.Path()));
            others.back()->start(QCoreApplication::applicationDirPath() + "/../tools/korvane-run", {theirs});
        }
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
        for (auto& other : others) {
            ASSERT_TRUE(other->waitForFinished(120000));
            EXPECT_EQ(other->exitCode(), windowRefused ? 0 : 2);
        }
        MainForm->PageControl1->setCurrentWidget(MainForm->Input_TabSheet);
    }
}

// Another program's series between its years: its list stands in the
// start-up folder and it holds the list.
class AnotherSeriesTest : public RoadTest {
protected:
    void SetUp() override {
        RoadTest::SetUp();
        start.Write("Warning.lst", kList);
        ASSERT_TRUE(other.Take(Start("Warning.lst")));
    }
    // The other series' list is back under its name, byte for byte, and
    // nothing was left aside.
    void ExpectTheOtherListBack() {
        EXPECT_EQ(start.Read("Warning.lst"), kList);
        EXPECT_TRUE(other.IsAt(Start("Warning.lst")));
        for (const auto& entry : std::filesystem::directory_iterator(start.Path()))
            EXPECT_EQ(entry.path().filename().string().find(".aside"), std::string::npos) << entry.path();
    }
    static constexpr const char* kList =
        " THE FOLLOWING RUNTIME WARNINGS ARE GIVEN:\r\n\r\n another series' warning\r\n second line\r\n\r\n";
    FileLock other;
};

TEST_F(AnotherSeriesTest, ARunInOneGoShowsItsOwnWarningsAndPutsTheOtherListBack) {
    OpenInput(Example("saline_farmers_responses.inp"));
    services.Answer({true});
    SaveRun(Data("one go"));
    EXPECT_EQ(Last(services.messages), kComments);
    const std::vector<std::string> shown = Memo(WarningForm->WarningMemo);
    EXPECT_TRUE(Contains(shown, kOtherAreaReduced));
    EXPECT_TRUE(Contains(shown, kOtherKrChanged));
    EXPECT_FALSE(Contains(shown, " another series' warning"));
    ExpectTheOtherListBack();
}

TEST_F(AnotherSeriesTest, ARunTheCheckRefusesLeavesTheOtherList) {
    OpenInput(Example("annual_no_drains.inp"));
    MainForm->Edit19_5->setText("0.50");  // Dc below Dr
    services.Answer({true});
    SaveRun(Data("refused"));
    ASSERT_TRUE(MainForm->InputErrors);
    EXPECT_FALSE(Exists(Start("Error.lst")));
    ExpectTheOtherListBack();
}

TEST_F(AnotherSeriesTest, ASeriesOfTheWindowEndsWithItsOwnListAndLeavesTheOther) {
    OpenInput(SeriesWithWarnings());
    MainForm->Edit2_1->setText("2");
    services.Answer({true, true});
    SaveRun(Data("m"));
    ExpectTheOtherListBack();  // the window's series keeps its list without a name meanwhile
    services.Answer({true});
    SaveRun(Data("m year 2"));
    EXPECT_EQ(Last(services.messages), kComments);
    const std::vector<std::string> shown = Memo(WarningForm->WarningMemo);
    EXPECT_TRUE(Contains(shown, kSeriesKrChanged));
    EXPECT_FALSE(Contains(shown, " another series' warning"));
    EXPECT_FALSE(DataMod.AnnualMode);
    ExpectTheOtherListBack();
}

}  // namespace
