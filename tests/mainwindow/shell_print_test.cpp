// Print: the print command's service with a stand-in for lp first on PATH
// (what it is handed, what the user is told when it refuses, stops or hangs),
// and the window's Print command (nothing to print yet, the result file
// whatever the Output tab shows, lp's refusal in a message).
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "output/core/group_table.h"
#include "platform/qt/print_service.h"
#include "tests/mainwindow/road_fixture.h"

namespace {

// A stand-in for lp, first on PATH while it lives: a script in a folder of
// its own that writes each argument it gets on a line of args.txt beside
// it, then runs `then` (its answer: a message, an exit status, a hang).
// The current folder stays as it is.
class FakeLp {
public:
    explicit FakeLp(const std::string& then) : previousPath_(std::getenv("PATH") ? std::getenv("PATH") : "") {
        char pattern[] = "/tmp/korvane-lp-XXXXXX";
        folder_ = ::mkdtemp(pattern);
        std::ofstream(folder_ + "/lp", std::ios::binary)
            << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << Args() << "'\n"
            << then << "\n";
        std::filesystem::permissions(folder_ + "/lp", std::filesystem::perms::owner_all);
        setenv("PATH", (folder_ + ":" + previousPath_).c_str(), 1);
    }
    ~FakeLp() {
        setenv("PATH", previousPath_.c_str(), 1);
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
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
    std::string folder_;
};

constexpr const char* kNoDestination = "echo 'lp: Error - No default destination.' >&2; exit 1";

struct AnswerCase {
    const char* name;
    const char* then;     // what the stand-in does after noting its arguments
    bool printed;         // what the service returns
    const char* message;  // after 'The file "PATH" could not be printed'; "" = none
};

void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

class LpAnswers : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(LpAnswers, TheUserIsToldWhenLpDoesNotTakeTheFile) {
    const AnswerCase& c = GetParam();
    RecordingServices services;
    TempFolder data;
    const std::string file = data.File("run.res");
    data.Write("run.res", "result\r\n");
    FakeLp lp(c.then);
    EXPECT_EQ(LpPrintService().PrintFile(file), c.printed);
    EXPECT_EQ(lp.Arguments(), std::vector<std::string>{file});
    if (*c.message == '\0') {
        EXPECT_TRUE(services.messages.empty()) << services.messages.front();
    } else {
        EXPECT_EQ(services.messages,
                  std::vector<std::string>{"The file \"" + file + "\" could not be printed" + c.message});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Printing, LpAnswers,
    ::testing::Values(
        AnswerCase{"taken", "echo 'request id is office-7 (1 file(s))'; exit 0", true, ""},
        AnswerCase{"refused with its own message", kNoDestination, false,
                   ". The print command \"lp\" answered:\nlp: Error - No default destination."},
        AnswerCase{"a message of several lines",
                   "printf 'lp: Error - scheduler not responding.\\nlp: check the print server.\\n' >&2; exit 1",
                   false,
                   ". The print command \"lp\" answered:\nlp: Error - scheduler not responding.\n"
                   "lp: check the print server."},
        AnswerCase{"refused without a message", "exit 3", false,
                   ": the print command \"lp\" ended with exit status 3."},
        AnswerCase{"killed", "kill -9 $$", false, ": the print command \"lp\" stopped unexpectedly."}),
    [](const ::testing::TestParamInfo<AnswerCase>& info) {
        std::string name;
        for (const char* p = info.param.name; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

TEST(Printing, ACommandThatCannotStartGivesAMessage) {
    RecordingServices services;
    LpPrintService printer(QStringLiteral("/nonexistent/korvane-print"));
    EXPECT_FALSE(printer.PrintFile("/tmp/run.res"));
    EXPECT_EQ(services.messages,
              std::vector<std::string>{"The file \"/tmp/run.res\" could not be printed: the print command "
                                       "\"/nonexistent/korvane-print\" could not be started."});
}

TEST(Printing, ACommandThatGivesNoAnswerIsStopped) {
    RecordingServices services;
    TempFolder data;
    FakeLp lp("exec sleep 60");
    EXPECT_FALSE(LpPrintService(QStringLiteral("lp"), 2000).PrintFile(data.File("run.res")));
    EXPECT_EQ(services.messages,
              std::vector<std::string>{"The file \"" + data.File("run.res") +
                                       "\" could not be printed: the print command \"lp\" gave no answer within "
                                       "2 seconds and was stopped."});
}

// Whatever the name holds, lp gets it whole as its one argument, as an
// absolute path (never taken for an option), and no shell ever reads it.
TEST(Printing, TheFileNameIsOneAbsoluteArgumentNeverAShellLine) {
    RecordingServices services;
    TempFolder data;
    FakeLp lp("exit 0");
    const char* names[] = {"a b;touch hacked $(touch hacked2) `touch hacked3` 'q' \"d\" & | > x", "-o nup=4.res"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(LpPrintService().PrintFile(name));  // relative to the current folder
        EXPECT_EQ(lp.Arguments(), std::vector<std::string>{data.File(name)});
    }
    for (const std::string& folder : {data.Path(), lp.Folder()})
        for (const char* made : {"hacked", "hacked2", "hacked3", "x"})
            EXPECT_FALSE(std::filesystem::exists(folder + "/" + made)) << folder << "/" << made;
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(RoadTest, PrintRightAfterStartUpSaysThereIsNothingToPrint) {
    RecordingPrinter printer;
    MainForm->FilePrint->trigger();
    EXPECT_TRUE(printer.printed.empty());
    EXPECT_EQ(services.messages,
              std::vector<std::string>{"There is nothing to print yet. Open an input file, a result file or a "
                                       "group file, or save the data with Save/run; Print then prints that file."});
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

// With no print server, the window's Print shows lp's own message, naming
// the file; the window stays as it was.
TEST_F(RoadTest, PrintWithoutAPrintServerShowsLpsMessage) {
    const std::string input = Example("annual_no_drains.inp");
    OpenInput(input);
    FakeLp lp(kNoDestination);
    LpPrintService printer;
    SetPrintService(&printer);
    MainForm->FilePrint->trigger();
    SetPrintService(nullptr);
    EXPECT_EQ(lp.Arguments(), std::vector<std::string>{input});
    EXPECT_EQ(services.messages,
              std::vector<std::string>{"The file \"" + input +
                                       "\" could not be printed. The print command \"lp\" answered:\n"
                                       "lp: Error - No default destination."});
    EXPECT_EQ(CurrentPage(), MainForm->Input_TabSheet);
    EXPECT_EQ(DataMod.FileName, input);
    if (std::filesystem::is_directory("/tmp/korvane-shots"))
        MainForm->grab().save(QStringLiteral("/tmp/korvane-shots/print_failed.png"));
}

}  // namespace
