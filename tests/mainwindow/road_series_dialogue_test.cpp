// A year-by-year series through the window, case by case: the year's report,
// the question whether to go on, the end of the series after its last year,
// after No, after a lowered Ny and at the aquifer bottom, with a look at the
// Output tab, Close output, an input error or a refused folder between the
// years. Then the series' result file against the windowless runner, and what
// follows a finished series.
#include <functional>
#include <utility>

#include "dataset/list_files.h"
#include "tests/mainwindow/road_fixture.h"

namespace {

// The dialogue's own texts.
std::string Report(const std::string& input, int ny, int year, const std::string& res) {
    return "message: By setting the yearly calculation index Ky equal to 1 you have requested Korvane calculations "
           "using the input file  " +
           input + "  for a time series of  " + std::to_string(ny) +
           "  years with the option to introduce annual input changes.  The end of the intermediate annual "
           "calculations of year  " +
           std::to_string(year) + "  is reached. The intermediate results can be seen in output file  " + res;
}
std::string Question(int next) {
    return "question: Do you wish to continue with the next year Nr " + std::to_string(next);
}
const std::string kGoOn =
    "message: Go to the input menu to continue. It is not necessary to adjust the initial values of soil salinity "
    "and water level, this is done automatically. To keep record if input changes, the input file may be saved in "
    "the same folder under a different (sequential) name at each annual run.";
std::string Discontinued(const std::string& res) {
    return "message: The calculations for the time series are discontinued. Yet the intermediate results can be "
           "seen in  " +
           res;
}
std::string End(const std::string& res) {
    return "message: The end of the time series is reached. The results can be seen in  " + res;
}
const std::string kBottom =
    "message: The watertable reached the bottom of the aquifer. The output can be partially seen, but the annual "
    "calculations cannot be continued. Please adjust the input and start the annual procedure again.";
const std::string kComments = "message: One or more runtime comments are given.";
const std::string kErrors = "message: One or more errors in the input were detected.";
std::string DataPathRefused(const std::string& folder) {
    return "message:  During calculations with annual input changes, the data-path cannot be changed. Please save "
           "the input file in  " +
           folder;
}
std::string RunQuestion(const std::string& input) {
    return "question: The data were saved in: " + input + ". Do you wish to do the calculations?";
}

enum class Input {
    Plain,         // the example as it is: no warnings
    WithWarnings,  // rotation key 0 and less outflow in season 1: a warning in year 1 and one in year 3
};

// What the user does before a year's Save/run.
enum class Before {
    Nothing,
    LookAtOutput,        // shows the Output tab and goes back to the Input tab
    LookAndCloseOutput,  // shows the Output tab and leaves it by Close output
    InputErrorFirst,     // a Save/run that the full check stops (Dc below Dr), then the field put right
    OtherFolderFirst,    // first chooses a name in another folder, which is refused
    LowerNyTo1,          // Ny on the page lowered to 1
    AquiferBottom,       // a groundwater outflow that takes the water table below the aquifer
};

enum class Reply { None, Yes, No };  // the answer to "continue with the next year", None: not asked

struct YearRun {
    Before before;
    Reply reply;
};

enum class Ending { LastYear, Discontinued, AquiferBottom };

struct SeriesCase {
    const char* name;
    Input input;
    int ny;                   // Ny on the page when the series starts
    bool firstInputHasATwin;  // "year 1.inp" exists already, so the series' first input is that file
    std::vector<YearRun> years;  // one Save/run each; the series ends with the last
    Ending ending;
};

// A failed case names itself rather than printing its bytes.
void PrintTo(const SeriesCase& c, std::ostream* os) { *os << c.name; }

const SeriesCase kThreeYears = {
    "ThreeYearsWithYesYes",
    Input::WithWarnings,
    3,
    false,
    {{Before::Nothing, Reply::Yes}, {Before::Nothing, Reply::Yes}, {Before::Nothing, Reply::None}},
    Ending::LastYear};
const SeriesCase kOneYear = {
    "OneYearEndsAtOnce", Input::Plain, 1, false, {{Before::Nothing, Reply::None}}, Ending::LastYear};

class SeriesRoadTest : public RoadTest {
protected:
    static std::string YearName(int year) { return "year " + std::to_string(year); }

    // The messages and questions since the events were last cleared.
    std::vector<std::string> Dialogue() const {
        std::vector<std::string> said;
        for (const auto& e : services.events)
            if (e.rfind("message: ", 0) == 0 || e.rfind("question: ", 0) == 0) said.push_back(e);
        return said;
    }

    std::string OpenCase(Input input) {
        return input == Input::Plain ? Example("year_by_year.inp") : SeriesWithWarnings();
    }

    // Runs the series of the case through the window and checks every year
    // and the end; `first` and `res` name the series' first input and result.
    void RunSeries(const SeriesCase& c) {
        OpenInput(OpenCase(c.input));
        MainForm->Edit2_1->setText(QString::fromStdString(std::to_string(c.ny)));
        first = Data(c.firstInputHasATwin ? "year 1.inp" : "year 1.INP");
        if (c.firstInputHasATwin) std::ofstream(first) << "an older input\r\n";
        res = Data("year 1.res");
        int ny = c.ny;
        for (std::size_t i = 0; i < c.years.size(); ++i) {
            const int year = static_cast<int>(i) + 1;
            const YearRun& y = c.years[i];
            const bool last = i + 1 == c.years.size();
            SCOPED_TRACE("year " + std::to_string(year));
            const std::string input = year == 1 ? first : Data(YearName(year) + ".INP");
            std::vector<std::string> expected;

            switch (y.before) {
                case Before::Nothing:
                    break;
                case Before::LookAtOutput:
                case Before::LookAndCloseOutput:
                    MainForm->PageControl1->setCurrentWidget(MainForm->Output_TabSheet);
                    // The intermediate results, and the series goes on.
                    EXPECT_EQ(Memo(MainForm->Output_Memo), FileLines(res));
                    EXPECT_EQ(Last(BlockYears(res)), year - 1);
                    EXPECT_FALSE(ModelRun.NewInput());
                    if (y.before == Before::LookAtOutput) {
                        MainForm->PageControl1->setCurrentWidget(MainForm->Input_TabSheet);
                    } else {
                        MainForm->CloseOutput_Button->click();
                        EXPECT_EQ(CurrentPage(), MainForm->Input_TabSheet);
                    }
                    EXPECT_EQ(ModelRun.AnnualStep(), year);
                    EXPECT_FALSE(ModelRun.AnnualEnded());
                    EXPECT_FALSE(ModelRun.NewInput());
                    break;
                case Before::InputErrorFirst: {
                    MainForm->Edit19_5->setText("0.50");
                    services.Answer({true});
                    SaveRun(Data(YearName(year) + " error"));
                    EXPECT_EQ(Last(services.messages), kErrors.substr(9));
                    EXPECT_EQ(CurrentPage(), MainForm->Output_TabSheet);
                    EXPECT_TRUE(
                        Contains(Memo(MainForm->Output_Memo), " Critical depth Dc must be > rootzone depth Dr."));
                    if (year > 1) {
                        // The series' earlier years stay, and so does its course.
                        EXPECT_EQ(Last(BlockYears(res)), year - 1);
                        EXPECT_TRUE(Exists(Start("Warning.lst")));
                        EXPECT_FALSE(ModelRun.NewInput());
                        EXPECT_EQ(ModelRun.AnnualStep(), year);
                    } else {
                        // A first year that never ran: the next Save/run starts the series again.
                        EXPECT_TRUE(ModelRun.NewInput());
                    }
                    MainForm->Edit19_5->setText("1.80");
                    MainForm->PageControl1->setCurrentWidget(MainForm->Input_TabSheet);
                    break;
                }
                case Before::OtherFolderFirst:
                    std::filesystem::create_directory(Data("elsewhere"));
                    dialogs.Choose(Data("elsewhere/" + YearName(year)));
                    expected.push_back(DataPathRefused(data + "/"));
                    break;
                case Before::LowerNyTo1:
                    MainForm->Edit2_1->setText("1");
                    ny = 1;
                    break;
                case Before::AquiferBottom:
                    MainForm->GridEdits[12][2]->setText("2.000");
                    MainForm->GridEdits[12][4]->setText("2.000");
                    break;
            }

            services.events.clear();
            if (c.firstInputHasATwin && year == 1) {
                services.Answer({true});
                expected.push_back("question: The file already exists, overwrite?");
            }
            services.Answer({true});
            expected.push_back(RunQuestion(input));
            if (y.reply != Reply::None) {
                services.Answer({y.reply == Reply::Yes});
                expected.push_back(Report(input, ny, year, res));
                expected.push_back(Question(year + 1));
                expected.push_back(y.reply == Reply::Yes ? kGoOn : Discontinued(res));
            } else if (c.ending != Ending::AquiferBottom) {
                expected.push_back(End(res));
            }
            if (last && c.input == Input::WithWarnings) expected.push_back(kComments);
            if (last && c.ending == Ending::AquiferBottom) expected.push_back(kBottom);

            SaveRun(Data(YearName(year)));
            EXPECT_EQ(Dialogue(), expected);
            if (y.before == Before::OtherFolderFirst) {
                EXPECT_EQ(dialogs.requests.back().initialFolder, data + "/");
                EXPECT_FALSE(Exists(Data("elsewhere/" + YearName(year) + ".INP")));
            }
            EXPECT_EQ(Last(BlockYears(res)), year);
            if (last) {
                ExpectEnded(c);
            } else {
                ExpectBetweenYears(year);
            }
        }
    }

    // Waiting for the next Save/run on the Input tab, with the series' locks.
    void ExpectBetweenYears(int year) {
        EXPECT_EQ(CurrentPage(), MainForm->Input_TabSheet);
        EXPECT_TRUE(ModelRun.AnnualMode());
        EXPECT_FALSE(ModelRun.AnnualEnded());
        EXPECT_EQ(ModelRun.AnnualStep(), year + 1);
        EXPECT_FALSE(ModelRun.NewInput());
        EXPECT_TRUE(Exists(Start("Warning.lst")));  // open with the model until the end
        for (QWidget* locked : {static_cast<QWidget*>(MainForm->Combo2), static_cast<QWidget*>(MainForm->Edit16_1),
                                static_cast<QWidget*>(MainForm->Edit18_1), static_cast<QWidget*>(MainForm->Edit19_4)})
            EXPECT_FALSE(locked->isEnabled()) << locked->objectName().toStdString();
        EXPECT_TRUE(MainForm->Edit19_5->isEnabled());  // Dc stays editable
        EXPECT_TRUE(MainForm->Edit2_1->isEnabled());   // and so does Ny
    }

    // The series has ended: the Output tab shows its result file, its list
    // has been read and deleted, the initial state is open again.
    void ExpectEnded(const SeriesCase& c) {
        const int years = static_cast<int>(c.years.size());
        EXPECT_EQ(CurrentPage(), MainForm->Output_TabSheet);
        EXPECT_EQ(DataMod.FileName, res);
        EXPECT_EQ(Memo(MainForm->Output_Memo), FileLines(res));
        std::vector<int> blocks;
        for (int year = 0; year <= years; ++year) blocks.insert(blocks.end(), {year, year});  // two seasons
        EXPECT_EQ(BlockYears(res), blocks);
        EXPECT_EQ(LinesStartingWith(FileLines(res), " KORVANE:"), 1);  // one header
        EXPECT_FALSE(Exists(Start("Warning.lst")));
        EXPECT_FALSE(ModelRun.AnnualMode());
        EXPECT_TRUE(ModelRun.AnnualEnded());
        EXPECT_TRUE(ModelRun.NewInput());
        EXPECT_EQ(ModelCounters.YearsDone(), 0);
        for (QWidget* open : {static_cast<QWidget*>(MainForm->Combo2), static_cast<QWidget*>(MainForm->Edit16_1),
                              static_cast<QWidget*>(MainForm->Edit18_1), static_cast<QWidget*>(MainForm->Edit19_4)})
            EXPECT_TRUE(open->isEnabled()) << open->objectName().toStdString();
        if (c.input == Input::WithWarnings) {
            ASSERT_TRUE(Shown(WarningForm));
            const std::vector<std::string> shown = Memo(WarningForm->WarningMemo);
            EXPECT_TRUE(Contains(shown, kSeriesKrChanged));
            EXPECT_TRUE(Contains(shown, kSeriesIrrigationReduced));
        } else {
            EXPECT_FALSE(Shown(WarningForm));
        }
        for (const auto& m : services.messages) EXPECT_EQ(m.find("Calculations were done"), std::string::npos) << m;
    }

    std::string first;  // the series' first input file
    std::string res;    // the series' result file
};

class SeriesDialogueTest : public SeriesRoadTest, public ::testing::WithParamInterface<SeriesCase> {};

TEST_P(SeriesDialogueTest, RunsAsTheDialogueLeadsIt) { RunSeries(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Series, SeriesDialogueTest,
    ::testing::Values(
        kOneYear, kThreeYears,
        SeriesCase{"NoAfterYearTwoOfFive",
                   Input::Plain,
                   5,
                   false,
                   {{Before::Nothing, Reply::Yes}, {Before::Nothing, Reply::No}},
                   Ending::Discontinued},
        SeriesCase{"ALookAtTheOutputBetweenTheYears",
                   Input::Plain,
                   3,
                   false,
                   {{Before::Nothing, Reply::Yes}, {Before::LookAtOutput, Reply::Yes}, {Before::Nothing, Reply::None}},
                   Ending::LastYear},
        SeriesCase{"CloseOutputBetweenTheYears",
                   Input::Plain,
                   3,
                   false,
                   {{Before::Nothing, Reply::Yes},
                    {Before::LookAndCloseOutput, Reply::Yes},
                    {Before::LookAndCloseOutput, Reply::None}},
                   Ending::LastYear},
        SeriesCase{"AnInputErrorInYearTwoKeepsTheSeries",
                   Input::Plain,
                   2,
                   false,
                   {{Before::Nothing, Reply::Yes}, {Before::InputErrorFirst, Reply::None}},
                   Ending::LastYear},
        SeriesCase{"AnInputErrorInYearOneStartsItAgain",
                   Input::Plain,
                   2,
                   false,
                   {{Before::InputErrorFirst, Reply::Yes}, {Before::Nothing, Reply::None}},
                   Ending::LastYear},
        SeriesCase{"ALaterYearInAnotherFolderIsRefused",
                   Input::Plain,
                   2,
                   false,
                   {{Before::Nothing, Reply::Yes}, {Before::OtherFolderFirst, Reply::None}},
                   Ending::LastYear},
        SeriesCase{"TheFirstInputIsAnExistingCaseTwin",
                   Input::Plain,
                   2,
                   true,
                   {{Before::Nothing, Reply::Yes}, {Before::Nothing, Reply::None}},
                   Ending::LastYear},
        SeriesCase{"NyLoweredBeforeYearTwoOfFive",
                   Input::Plain,
                   5,
                   false,
                   {{Before::Nothing, Reply::Yes}, {Before::LowerNyTo1, Reply::None}},
                   Ending::LastYear},
        SeriesCase{"TheAquiferBottomInYearTwo",
                   Input::Plain,
                   3,
                   false,
                   {{Before::Nothing, Reply::Yes}, {Before::AquiferBottom, Reply::None}},
                   Ending::AquiferBottom}),
    [](const ::testing::TestParamInfo<SeriesCase>& info) { return std::string(info.param.name); });

TEST_F(SeriesRoadTest, TheSeriesResultIsTheWindowlessRunnersByteForByte) {
    RunSeries(kThreeYears);
    const std::string frq = Data("year 1.frq");
    const std::string windowRes = Bytes(res);
    const std::string windowFrq = Bytes(frq);
    ASSERT_FALSE(windowRes.empty());
    std::vector<std::string> windowWarnings = Memo(WarningForm->WarningMemo);
    ASSERT_GE(windowWarnings.size(), 2u);
    windowWarnings = std::vector<std::string>(windowWarnings.begin() + 1, windowWarnings.end() - 1);

    // The runner writes the same files beside the same input, its lists in a folder of its own.
    std::filesystem::create_directory(Start("runner"));
    ASSERT_EQ(RunWindowless(Start("runner"), {"--series", QString::fromStdString(first)}), 0);

    EXPECT_TRUE(Bytes(res) == windowRes) << "the result files differ";
    EXPECT_TRUE(Bytes(frq) == windowFrq) << "the frequency files differ";
    EXPECT_EQ(FileLines(Start("runner/Warning.lst")), windowWarnings);
}

TEST_F(SeriesRoadTest, TheSeriesReadsItsOwnListWhateverBecameOfTheFoldersName) {
    OpenInput(SeriesWithWarnings());
    MainForm->Edit2_1->setText("2");
    services.Answer({true, true});
    SaveRun(Data("year 1"));
    ASSERT_EQ(ModelRun.AnnualStep(), 2);
    // The model goes on writing to the list it holds open; under the list's
    // name a folder now stands.
    FolderUnderTheListsName();
    services.events.clear();
    services.Answer({true});
    SaveRun(Data("year 2"));

    // The year says once which list it could not write, and goes on.
    EXPECT_EQ(Dialogue(), (std::vector<std::string>{RunQuestion(Data("year 2.INP")),
                                                    "message: " + ListNotWrittenMessage(
                                                                      Start("Warning.lst"),
                                                                      InOutError(IoCause::AccessDenied)),
                                                    End(Data("year 1.res")), kComments}));
    EXPECT_TRUE(Contains(Memo(WarningForm->WarningMemo), kSeriesKrChanged));
    EXPECT_FALSE(ModelRun.AnnualMode());
    EXPECT_TRUE(MainForm->Edit19_4->isEnabled());
    EXPECT_EQ(CurrentPage(), MainForm->Output_TabSheet);
    EXPECT_TRUE(std::filesystem::is_directory(Start("Warning.lst")));  // not the series' own: it stays
}

// Folders under both lists' names through a whole series: each list's
// failure is said once, not at every year or Save/run.
TEST_F(SeriesRoadTest, AListThatCannotBeWrittenIsSaidOnceForTheWholeStartUp) {
    std::filesystem::create_directory(Start("Error.lst"));
    FolderUnderTheListsName();
    OpenInput(SeriesWithWarnings());
    MainForm->Edit2_1->setText("3");
    services.Answer({true, true});
    SaveRun(Data("year 1"));
    services.Answer({true, true});
    SaveRun(Data("year 2"));
    services.Answer({true});
    SaveRun(Data("year 3"));
    ASSERT_FALSE(ModelRun.AnnualMode());
    ASSERT_EQ(BlockYears(Data("year 1.res")).back(), 3);

    std::vector<std::string> said;
    for (const std::string& m : services.messages)
        if (m.find("could not be written") != std::string::npos) said.push_back(m);
    const auto folderUnder = [this](const char* list) {
        return "The list \"" + Start(list) +
               "\" could not be written: a folder stands under its name. The run goes on from what it found "
               "itself; to keep its lists, remove or rename that folder.";
    };
    EXPECT_EQ(said, (std::vector<std::string>{folderUnder("Error.lst"), folderUnder("Warning.lst")}));
    EXPECT_TRUE(Contains(Memo(WarningForm->WarningMemo), kSeriesKrChanged));  // shown from the run's memory
}

// Passes every message on to the recording services and, at the first
// message that begins with `when`, runs `action` once.
class MessagesWithAnAction : public MessageService {
public:
    MessagesWithAnAction(RecordingServices& to, std::string when, std::function<void()> action)
        : to_(to), when_(std::move(when)), action_(std::move(action)) {
        SetMessageService(this);
    }
    ~MessagesWithAnAction() override { SetMessageService(&to_); }
    void ShowMessage(const std::string& text) override {
        to_.ShowMessage(text);
        if (action_ && text.rfind(when_, 0) == 0) std::exchange(action_, nullptr)();
    }
    bool AskYesNo(const std::string& text) override { return to_.AskYesNo(text); }

private:
    RecordingServices& to_;
    std::string when_;
    std::function<void()> action_;
};

// The series keeps its own warnings: whatever stands under the list's name at
// its end (here a folder), it ends whole and leaves that as it is.
TEST_F(SeriesRoadTest, AFolderUnderTheListsNameAtTheEndStillEndsTheSeriesWhole) {
    OpenInput(SeriesWithWarnings());
    MainForm->Edit2_1->setText("2");
    services.Answer({true, true});
    SaveRun(Data("year 1"));
    ASSERT_EQ(ModelRun.AnnualStep(), 2);
    // Right after the end message a folder stands under the list's name.
    MessagesWithAnAction lose(services, "The end of the time series", [this] {
        std::filesystem::remove(Start("Warning.lst"));
        FolderUnderTheListsName();
    });
    services.events.clear();
    services.Answer({true});
    SaveRun(Data("year 2"));

    // The series has ended with its own warnings: its result is shown, its
    // locks are lifted, the next Save/run starts anew.
    EXPECT_EQ(Dialogue(), (std::vector<std::string>{RunQuestion(Data("year 2.INP")), End(Data("year 1.res")),
                                                    "message: One or more runtime comments are given."}));
    EXPECT_EQ(ModelCounters.YearsDone(), 0);
    EXPECT_TRUE(ModelRun.AnnualEnded());
    EXPECT_FALSE(ModelRun.AnnualMode());
    EXPECT_TRUE(ModelRun.NewInput());
    EXPECT_FALSE(WarnFile.IsOpen());
    EXPECT_TRUE(MainForm->Edit19_4->isEnabled());
    EXPECT_EQ(CurrentPage(), MainForm->Output_TabSheet);
    EXPECT_EQ(Memo(MainForm->Output_Memo), FileLines(Data("year 1.res")));
    EXPECT_TRUE(Shown(WarningForm));
    EXPECT_TRUE(Contains(Memo(WarningForm->WarningMemo), kSeriesKrChanged));
    EXPECT_TRUE(std::filesystem::is_directory(Start("Warning.lst")));  // not the series' to remove

    // A new series from year 1, not a year 3 of the ended one.
    std::filesystem::remove(Start("Warning.lst"));
    ExpectANewSeriesNext(Data("year 1.res"), "again");
}

TEST_F(SeriesRoadTest, AfterAFinishedSeriesCloseOutputClearsItAndARunInOneGoIsItsOwn) {
    RunSeries(kOneYear);
    const std::string seriesResult = Bytes(res);

    // Close output after the end clears what is left of the series.
    MainForm->CloseOutput_Button->click();
    EXPECT_EQ(CurrentPage(), MainForm->Input_TabSheet);
    EXPECT_EQ(ModelRun.AnnualStep(), 0);
    EXPECT_FALSE(ModelRun.AnnualEnded());
    EXPECT_TRUE(ModelRun.NewInput());

    MainForm->ComboKy->setCurrentIndex(0);  // "no"
    MainForm->Edit2_1->setText("3");
    services.events.clear();
    services.Answer({true});
    SaveRun(Data("in one go"));
    const std::string result = Data("in one go.res");
    EXPECT_EQ(Dialogue(), (std::vector<std::string>{RunQuestion(Data("in one go.INP")),
                                                    "message: Calculations were done and the output is saved in " +
                                                        result + "   Use the Output tabsheet to see the results."}));
    EXPECT_EQ(CurrentPage(), MainForm->Output_TabSheet);
    EXPECT_EQ(Memo(MainForm->Output_Memo), FileLines(result));
    EXPECT_EQ(BlockYears(result), (std::vector<int>{0, 0, 1, 1, 2, 2, 3, 3}));
    EXPECT_TRUE(Exists(Data("in one go.trf")));
    EXPECT_FALSE(ModelRun.AnnualMode());
    EXPECT_FALSE(ModelRun.AnnualEnded());
    EXPECT_FALSE(Exists(Start("Warning.lst")));
    EXPECT_EQ(Bytes(res), seriesResult);  // the series' own result stays
}

TEST_F(SeriesRoadTest, ARunInOneGoStoppedAtTheAquiferBottomGetsNoSeriesMessage) {
    OpenInput(Example("year_by_year.inp"));
    MainForm->ComboKy->setCurrentIndex(0);  // "no"
    MainForm->GridEdits[12][2]->setText("2.000");
    MainForm->GridEdits[12][4]->setText("2.000");
    services.events.clear();
    services.Answer({true});
    SaveRun(Data("in one go"));
    ASSERT_TRUE(ModelCounters.AquiferBottomReached());
    const std::string result = Data("in one go.res");
    // The stop is in the run's warnings; the annual procedure is not mentioned.
    EXPECT_EQ(Dialogue(), (std::vector<std::string>{RunQuestion(Data("in one go.INP")),
                                                    "message: Calculations were done and the output is saved in " +
                                                        result + "   Use the Output tabsheet to see the results.",
                                                    kComments}));
    EXPECT_TRUE(Contains(Memo(WarningForm->WarningMemo),
                         " The watertable drops below bottom of the aquifer in year:  1"));
    EXPECT_EQ(CurrentPage(), MainForm->Output_TabSheet);
    EXPECT_EQ(Memo(MainForm->Output_Memo), FileLines(result));
}

}  // namespace
