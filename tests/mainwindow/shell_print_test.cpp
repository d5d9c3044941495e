// Print: the window's Print command with a stand-in for lp first on PATH
// (what lp is handed, what the window shows while lp runs, what the user is
// told when lp takes the file, refuses it, stops or hangs), the print
// command's service on its own (a command that cannot start, hostile file
// names), the Print command with a recording printer (nothing to print yet,
// the result file whatever the Output tab shows, an error), and a current
// file that is gone or no longer a file (lp never runs; the reason is said).
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <QCursor>
#include <QGuiApplication>

#include "output/core/group_table.h"
#include "platform/qt/print_service.h"
#include "tests/mainwindow/road_fixture.h"
#include "tests/support/screenshots.h"
#include "tests/support/temp_folder.h"

namespace {

// A stand-in for lp, first on PATH while it lives: a script in a folder of
// its own that writes each argument it gets on a line of args.txt beside
// it, then runs `then` (its answer: a message, an exit status, a hang).
// The current folder stays as it is.
class FakeLp {
public:
    explicit FakeLp(const std::string& then)
        : previousPath_(std::getenv("PATH") ? std::getenv("PATH") : ""), folder_(scratch_.Path()) {
        std::ofstream(folder_ + "/lp", std::ios::binary)
            << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << Args() << "'\n"
            << then << "\n";
        std::filesystem::permissions(folder_ + "/lp", std::filesystem::perms::owner_all);
        setenv("PATH", (folder_ + ":" + previousPath_).c_str(), 1);
    }
    ~FakeLp() { setenv("PATH", previousPath_.c_str(), 1); }
    FakeLp(const FakeLp&) = delete;
    FakeLp& operator=(const FakeLp&) = delete;

    // The arguments lp was started with, one a line; empty when it never ran.
    std::vector<std::string> Arguments() const {
        return std::filesystem::exists(Args()) ? ReadTextLines(Args()) : std::vector<std::string>{};
    }
    const std::string& Folder() const { return folder_; }

private:
    std::string Args() const { return folder_ + "/args.txt"; }

    std::string previousPath_;
    ScratchFolder scratch_;  // removed with what lp wrote into it
    std::string folder_;
};

constexpr const char* kNoDestination = "echo 'lp: Error - No default destination.' >&2; exit 1";

// The override cursor's shape, kNoOverride when there is none.
constexpr int kNoOverride = -1;
int CursorShape() {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor != nullptr ? cursor->shape() : kNoOverride;
}

// The next steps the messages end with.
const std::string kChoosePrinter =
    "\nTo choose a default printer, use lpoptions -d NAME (lpstat -p lists the printers and their state), "
    "then Print again.";
const std::string kCheckPrintSystem =
    "\nlpstat -r tells whether the print system is running, and lpstat -p lists the printers and their "
    "state; once the print system runs, Print again.";

// The print command's service as the window's Print uses it, noting what
// the window shows while lp runs and what the service answered.
class WatchedLp : public PrintService {
public:
    explicit WatchedLp(int answerWaitMs) : lp_(QStringLiteral("lp"), answerWaitMs) { SetPrintService(this); }
    ~WatchedLp() override { SetPrintService(nullptr); }
    WatchedLp(const WatchedLp&) = delete;
    WatchedLp& operator=(const WatchedLp&) = delete;

    PrintOutcome PrintFile(const std::string& path) override {
        statusWhile = MainForm->StatusText();
        busyWhile = CursorShape();
        SaveShot(MainForm, "while_lp_runs");
        outcome = lp_.PrintFile(path);
        return outcome;
    }

    std::string statusWhile;
    int busyWhile = -1;
    PrintOutcome outcome;

private:
    LpPrintService lp_;
};

// Messages pass on to the recording services, each noted with the cursor
// shape it was shown under: a busy cursor over a message box tells the
// user to wait where the program waits on them.
class CursorAtMessages : public MessageService {
public:
    explicit CursorAtMessages(MessageService& next) : next_(next) { SetMessageService(this); }
    ~CursorAtMessages() override { SetMessageService(&next_); }
    CursorAtMessages(const CursorAtMessages&) = delete;
    CursorAtMessages& operator=(const CursorAtMessages&) = delete;

    void ShowMessage(const std::string& text) override {
        shapes.push_back(CursorShape());
        next_.ShowMessage(text);
    }
    bool AskYesNo(const std::string& text) override { return next_.AskYesNo(text); }

    std::vector<int> shapes;

private:
    MessageService& next_;
};

struct AnswerCase {
    const char* name;
    const char* then;     // what the stand-in does after noting its arguments
    int answerWaitMs;     // how long the service waits for it
    bool sent;            // what the service answers
    std::string message;  // after 'The file "PATH"'
};

void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

class LpAnswers : public RoadTest, public ::testing::WithParamInterface<AnswerCase> {};

// The window's Print hands the input file to lp, says while lp runs that the
// file is being sent, with the cursor busy, and once lp has answered (or
// was stopped) puts both back before it tells what became of the file.
TEST_P(LpAnswers, PrintSaysWhatBecameOfTheFile) {
    const AnswerCase& c = GetParam();
    const std::string input = Example("annual_no_drains.inp");
    OpenInput(input);
    const std::string status = MainForm->StatusText();
    ASSERT_FALSE(status.empty());
    FakeLp lp(c.then);
    WatchedLp printer(c.answerWaitMs);
    CursorAtMessages cursor(services);
    MainForm->FilePrint->trigger();
    EXPECT_EQ(lp.Arguments(), std::vector<std::string>{input});
    EXPECT_EQ(printer.outcome.sent, c.sent);
    EXPECT_EQ(printer.statusWhile, "Sending \"" + input + "\" to the printer ...");
    EXPECT_EQ(printer.busyWhile, Qt::WaitCursor);
    EXPECT_EQ(services.messages, std::vector<std::string>{"The file \"" + input + "\"" + c.message});
    EXPECT_EQ(cursor.shapes, std::vector<int>{kNoOverride});
    EXPECT_EQ(MainForm->StatusText(), status);
    EXPECT_EQ(CursorShape(), kNoOverride);
    EXPECT_EQ(CurrentPage(), MainForm->Input_TabSheet);
    EXPECT_EQ(DataMod.FileName, input);
    SaveShot(MainForm, std::string("print_") + c.name);
}

INSTANTIATE_TEST_SUITE_P(
    Printing, LpAnswers,
    ::testing::Values(
        AnswerCase{"taken with a request id", "echo 'request id is office-7 (1 file(s))'; exit 0",
                   LpPrintService::kAnswerWaitMs, true, " was sent to the printer (request id office-7)."},
        AnswerCase{"taken without a request id", "exit 0", LpPrintService::kAnswerWaitMs, true,
                   " was sent to the printer; the print command \"lp\" gave no request id."},
        // An lp speaking another language: its own words stand for the id.
        AnswerCase{"taken in other words", "echo 'ID de demande: office-7'; exit 0", LpPrintService::kAnswerWaitMs,
                   true, " was sent to the printer. The print command \"lp\" answered:\nID de demande: office-7"},
        AnswerCase{"refused with its own message", kNoDestination, LpPrintService::kAnswerWaitMs, false,
                   " could not be printed. The print command \"lp\" answered:\nlp: Error - No default destination." +
                       kChoosePrinter},
        AnswerCase{"a message of several lines",
                   "printf 'lp: Error - scheduler not responding.\\nlp: check the print server.\\n' >&2; exit 1",
                   LpPrintService::kAnswerWaitMs, false,
                   " could not be printed. The print command \"lp\" answered:\nlp: Error - scheduler not "
                   "responding.\nlp: check the print server." +
                       kChoosePrinter},
        AnswerCase{"refused without a message", "exit 3", LpPrintService::kAnswerWaitMs, false,
                   " could not be printed: the print command \"lp\" ended with exit status 3." + kChoosePrinter},
        AnswerCase{"killed", "kill -9 $$", LpPrintService::kAnswerWaitMs, false,
                   " could not be printed: the print command \"lp\" stopped unexpectedly." + kCheckPrintSystem},
        // The service's wait is the real one's, shortened: lp is stopped after it.
        AnswerCase{"no answer", "exec sleep 60", 2000, false,
                   " could not be printed: the print command \"lp\" gave no answer within 2 seconds and was "
                   "stopped." +
                       kCheckPrintSystem}),
    [](const ::testing::TestParamInfo<AnswerCase>& info) {
        std::string name;
        for (const char* p = info.param.name; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

TEST(Printing, ACommandThatCannotStartSaysSo) {
    TempFolder data;
    const std::string file = data.File("run.res");
    const PrintOutcome outcome = LpPrintService(QStringLiteral("/nonexistent/korvane-print")).PrintFile(file);
    EXPECT_FALSE(outcome.sent);
    EXPECT_EQ(outcome.message,
              "The file \"" + file + "\" could not be printed: the print command \"/nonexistent/korvane-print\" "
              "could not be started.\nThe print command comes with the print system's client programs (on "
              "Debian, the package cups-client); once it is installed, Print again.");
}

// An lp stopped for giving no answer takes what it started with it: here a
// sleep that would otherwise outlive it by two minutes.
TEST(Printing, AStoppedLpLeavesNothingItStartedRunning) {
    RecordingServices services;
    TempFolder data;
    FakeLp lp("sleep 120 & echo $! > \"$(dirname \"$0\")/child.txt\"; wait");
    const PrintOutcome outcome = LpPrintService(QStringLiteral("lp"), 2000).PrintFile(data.File("run.res"));
    EXPECT_FALSE(outcome.sent);
    EXPECT_NE(outcome.message.find("gave no answer within 2 seconds and was stopped."), std::string::npos)
        << outcome.message;
    const std::string childFile = lp.Folder() + "/child.txt";
    ASSERT_TRUE(std::filesystem::exists(childFile)) << "the stand-in lp never started its sleep";
    const std::vector<std::string> child = ReadTextLines(childFile);
    ASSERT_EQ(child.size(), 1u);
    // Gone, or a zombie waiting to be reaped by whoever took it over: its
    // command line is then empty.
    const std::string cmdline = "/proc/" + child[0] + "/cmdline";
    const std::string sleeping = std::string("sleep\0" "120\0", 10);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    bool running = true;
    while (running && std::chrono::steady_clock::now() < deadline) {
        std::ifstream in(cmdline, std::ios::binary);
        running = std::string(std::istreambuf_iterator<char>(in), {}) == sleeping;
        if (running) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_FALSE(running) << "lp's sleep (pid " << child[0] << ") still runs 5 seconds after lp was stopped";
}

// Whatever the name holds, lp gets it whole as its one argument, as an
// absolute path (never taken for an option), and no shell ever reads it;
// the message names it whole too.
TEST(Printing, TheFileNameIsOneAbsoluteArgumentNeverAShellLine) {
    RecordingServices services;
    TempFolder data;
    FakeLp lp("exit 0");
    const char* names[] = {"a b;touch hacked $(touch hacked2) `touch hacked3` 'q' \"d\" & | > x", "-o nup=4.res",
                           "100%1 %2.res"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const PrintOutcome outcome = LpPrintService().PrintFile(name);  // relative to the current folder
        EXPECT_TRUE(outcome.sent);
        EXPECT_EQ(outcome.message, "The file \"" + data.File(name) +
                                       "\" was sent to the printer; the print command \"lp\" gave no request id.");
        EXPECT_EQ(lp.Arguments(), std::vector<std::string>{data.File(name)});
    }
    for (const std::string& folder : {data.Path(), lp.Folder()})
        for (const char* made : {"hacked", "hacked2", "hacked3", "x"})
            EXPECT_FALSE(std::filesystem::exists(folder + "/" + made)) << folder << "/" << made;
    EXPECT_TRUE(services.messages.empty());
}

// A print that ends in an error still puts the status line and the cursor
// back; the error is shown as any handler's is.
TEST_F(RoadTest, PrintEndedByAnErrorPutsTheWindowBack) {
    class Failing : public PrintService {
    public:
        PrintOutcome PrintFile(const std::string&) override { throw std::runtime_error("The print failed."); }
    } failing;
    const std::string input = Example("annual_no_drains.inp");
    OpenInput(input);
    const std::string status = MainForm->StatusText();
    SetPrintService(&failing);
    MainForm->FilePrint->trigger();
    SetPrintService(nullptr);
    EXPECT_EQ(services.messages, std::vector<std::string>{"The print failed."});
    EXPECT_EQ(MainForm->StatusText(), status);
    EXPECT_EQ(CursorShape(), kNoOverride);
}

TEST_F(RoadTest, PrintRightAfterStartUpSaysThereIsNothingToPrint) {
    RecordingPrinter printer;
    MainForm->FilePrint->trigger();
    EXPECT_TRUE(printer.printed.empty());
    EXPECT_EQ(services.messages,
              std::vector<std::string>{"There is nothing to print yet. Open an input file, a result file or a "
                                       "group file, or save the data with Save/run; Print then prints that file."});
}

// A current file that is gone, or no longer a file, is not handed to lp (it
// could only answer that it cannot read it, and the message would advise
// choosing a printer): Print says there is nothing to print and why, naming
// the file, and lp never runs.
class PrintOfAGoneFile;

struct GoneCase {
    const char* name;
    // Makes the current file gone; gives its name.
    std::string (*make)(PrintOfAGoneFile& t);
    std::string why;  // after "There is nothing to print: "; {FILE} stands for the file
};

void PrintTo(const GoneCase& c, std::ostream* os) { *os << c.name; }

class PrintOfAGoneFile : public RoadTest, public ::testing::WithParamInterface<GoneCase> {
public:
    // The road helpers, for the cases' makers.
    std::string OpenExample() {
        const std::string input = Example("annual_no_drains.inp");
        OpenInput(input);
        return input;
    }
    std::string RefuseNyZero() {
        OpenExample();
        MainForm->Edit2_1->setText("0");
        services.Answer({true});
        SaveRun(Data("refused"));
        return Data("refused.frq");
    }
    std::string OpenGoldenResult() { return OpenResult("annual_no_drains"); }
};

const std::string kOpenOrSaveNext =
    " Open an input file, a result file or a group file, or save the data with Save/run; Print then prints that "
    "file.";

TEST_P(PrintOfAGoneFile, SendsNothingAndSaysWhy) {
    const GoneCase& c = GetParam();
    const std::string file = c.make(*this);
    ASSERT_EQ(DataMod.FileName, file);
    FakeLp lp("echo 'request id is office-7 (1 file(s))'; exit 0");
    WatchedLp printer(LpPrintService::kAnswerWaitMs);
    const std::size_t before = services.messages.size();
    MainForm->FilePrint->trigger();
    EXPECT_TRUE(lp.Arguments().empty()) << "lp ran with " << lp.Arguments().front();
    EXPECT_TRUE(printer.statusWhile.empty()) << printer.statusWhile;
    std::string why = c.why;
    why.replace(why.find("{FILE}"), 6, "\"" + file + "\"");
    ASSERT_EQ(services.messages.size(), before + 1);
    EXPECT_EQ(services.messages.back(), "There is nothing to print: " + why);
    EXPECT_EQ(CursorShape(), kNoOverride);
    // The current file stays what it was: Print again once it is back.
    EXPECT_EQ(DataMod.FileName, file);
}

INSTANTIATE_TEST_SUITE_P(
    Printing, PrintOfAGoneFile,
    ::testing::Values(
        // Ny 0 passes the check before saving; the full check refuses it and
        // the run removes its result and frequency files.
        GoneCase{"the frequency file of a refused input",
                 [](PrintOfAGoneFile& t) {
                     const std::string frq = t.RefuseNyZero();
                     EXPECT_TRUE(MainForm->InputErrors);
                     EXPECT_FALSE(std::filesystem::exists(frq));
                     return frq;
                 },
                 "the input was refused (the Output tab lists its errors), so the run removed the result and "
                 "frequency files under its name, and {FILE} does not exist. Once the input is put right, "
                 "Save/run writes them anew; Print then prints the result file."},
        GoneCase{"an input file deleted after Open",
                 [](PrintOfAGoneFile& t) {
                     const std::string input = t.OpenExample();
                     std::filesystem::remove(input);
                     return input;
                 },
                 "the file {FILE} no longer exists (it has been deleted, moved or renamed)." + kOpenOrSaveNext},
        // Also after a refused input: the file the user opened since is the one gone.
        GoneCase{"a result file deleted after a refused input and Open output file",
                 [](PrintOfAGoneFile& t) {
                     t.RefuseNyZero();
                     const std::string result = t.OpenGoldenResult();
                     std::filesystem::remove(result);
                     return result;
                 },
                 "the file {FILE} no longer exists (it has been deleted, moved or renamed)." + kOpenOrSaveNext},
        GoneCase{"a folder in the input file's place",
                 [](PrintOfAGoneFile& t) {
                     const std::string input = t.OpenExample();
                     std::filesystem::remove(input);
                     std::filesystem::create_directory(input);
                     return input;
                 },
                 "{FILE} is no longer a file (a folder or another kind of entry stands under its name, or its "
                 "folder cannot be searched)." +
                     kOpenOrSaveNext}),
    [](const ::testing::TestParamInfo<GoneCase>& info) {
        std::string name;
        for (const char* p = info.param.name; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

// Once the refused input is put right and run, Print hands over the result
// file again.
TEST_F(RoadTest, PrintAfterARefusedInputPutRightHandsOverTheResultFile) {
    OpenInput(Example("annual_no_drains.inp"));
    MainForm->Edit2_1->setText("0");
    services.Answer({true});
    SaveRun(Data("fixed"));
    ASSERT_TRUE(MainForm->InputErrors);
    MainForm->PageControl1->setCurrentWidget(MainForm->Input_TabSheet);
    MainForm->Edit2_1->setText("10");
    services.Answer({true, true});  // overwrite the saved input, then run
    SaveRun(Data("fixed"));
    ASSERT_FALSE(MainForm->InputErrors);
    RecordingPrinter printer;
    MainForm->FilePrint->trigger();
    EXPECT_EQ(printer.printed, std::vector<std::string>{Data("fixed.res")});
}

// After a run whose output was shown, Print hands over the result file,
// whether the Output tab shows a group table or the frequency text, or the
// Graphics tab the graph.
TEST_F(RoadTest, PrintAfterAShownRunHandsOverTheResultFileWhateverTheTabShows) {
    OpenInput(Example("annual_no_drains.inp"));
    services.Answer({true});
    SaveRun(Data("first"));
    const std::string result = Data("first.res");
    ASSERT_EQ(CurrentPage(), MainForm->Output_TabSheet);
    RecordingPrinter printer;
    MainForm->FilePrint->trigger();
    Go(1);
    MainForm->FilePrint->trigger();
    MainForm->ViewGraph_Button->click();
    ASSERT_EQ(CurrentPage(), MainForm->Graphics_TabSheet);
    MainForm->FilePrint->trigger();
    MainForm->PageControl1->setCurrentWidget(MainForm->Output_TabSheet);
    Go(kFrequencyCategory);
    MainForm->FilePrint->trigger();
    EXPECT_EQ(printer.printed, std::vector<std::string>(4, result));
}

}  // namespace
