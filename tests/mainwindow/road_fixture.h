#pragma once
// The main road in the window: the program's windows in a fresh start-up
// folder, a separate data folder holding copies of the example input files,
// and helpers that open an input file and Save/run it with scripted answers.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include "mainwindow/save_run_folders.h"
#include "model/model.h"
#include "model/model_counters.h"
#include "model/run_state.h"
#include "output/page/output_page_memo.h"
#include "platform/files/text_file.h"
#include "tests/mainwindow/shell_fixture.h"

class RoadTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // What lives as long as the program starts afresh for every test.
        ModelRun.Reset();
        RunState = TRunState{};
        SaveDataPath.clear();
        SeriesDataPath.clear();
        data = start.Path() + "/data";
        std::filesystem::create_directory(data);
        ShowMainWindow();
        MainForm->PageControl1->setCurrentWidget(MainForm->Input_TabSheet);
    }

    // A copy of an example input file in the data folder; returns its path.
    std::string Example(const std::string& name) {
        const std::string from = std::string(KORVANE_SOURCE_DIR) + "/examples/" + name;
        const std::string to = data + "/" + name;
        std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
        return to;
    }
    // A copy of an example input file in the data folder under `name`, with
    // each (text, replacement) pair applied once; a text not found fails the test.
    std::string Variant(const std::string& example, const std::string& name,
                        const std::vector<std::pair<std::string, std::string>>& edits) {
        std::ifstream in(std::string(KORVANE_SOURCE_DIR) + "/examples/" + example, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        for (const auto& [from, to] : edits) {
            const auto at = text.find(from);
            EXPECT_NE(at, std::string::npos) << from;
            if (at != std::string::npos) text.replace(at, from.size(), to);
        }
        const std::string path = Data(name);
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // The year-by-year example with rotation key 0 and less outflow in
    // season 1: a series of it warns in year 1 (the rotation key found,
    // kSeriesKrChanged) and in year 3 (the irrigation cut as the water table
    // nears the surface, kSeriesIrrigationReduced).
    std::string SeriesWithWarnings() {
        return Variant("year_by_year.inp", "with warnings.inp",
                       {{"       250.0    2       0       0       2       0",
                         "       250.0    2       0       0       0       0"},
                        {"        0.030   0.120   0.030   0.120", "        0.030   0.105   0.030   0.120"}});
    }
    static constexpr const char* kSeriesKrChanged = " The initial rotation key Kr was changed from  0  to 10";
    static constexpr const char* kSeriesIrrigationReduced = "    As the water table rises to the soil surface,";

    std::string Data(const std::string& name) const { return data + "/" + name; }
    std::string Start(const std::string& name) const { return start.Path() + "/" + name; }

    // Opens the file through the Open command with the dialog answering it.
    void OpenInput(const std::string& path) {
        dialogs.Choose(path);
        MainForm->InputOpen->trigger();
    }
    // Save/run with the save dialog answering `name`; the answers to the
    // questions must have been queued.
    void SaveRun(const std::string& name) {
        dialogs.Choose(name);
        MainForm->InputSave->trigger();
    }

    // A golden result file of an example and its frequency file copied into
    // the data folder and opened through Open output file; gives its path.
    std::string OpenResult(const std::string& name) {
        const std::string from = std::string(KORVANE_SOURCE_DIR) + "/tests/model/golden/" + name;
        for (const char* ext : {".res", ".frq"})
            std::filesystem::copy_file(from + ext, Data(name + ext), std::filesystem::copy_options::overwrite_existing);
        dialogs.Choose(Data(name + ".res"));
        MainForm->OutputOpen->trigger();
        return Data(name + ".res");
    }
    // The next Save/run, under `name` in the data folder, begins a new
    // two-season series of its own: the ended series' result file keeps its
    // bytes and gets no later year.
    void ExpectANewSeriesNext(const std::string& endedResult, const std::string& name) {
        const std::string ended = Bytes(endedResult);
        MainForm->PageControl1->setCurrentWidget(MainForm->Input_TabSheet);
        services.Answer({true, true});
        SaveRun(Data(name));
        EXPECT_EQ(Bytes(endedResult), ended);
        EXPECT_EQ(BlockYears(Data(name + ".res")), (std::vector<int>{0, 0, 1, 1}));
    }
    // A folder in place of the start-up folder's Warning.lst, which no reader can read.
    void FolderUnderTheListsName() {
        std::filesystem::remove(Start("Warning.lst"));
        std::filesystem::create_directory(Start("Warning.lst"));
    }

    // Output groups, the category's radio button, Go.
    void Go(int category) {
        MainForm->Group_Button->click();
        MainForm->RadioButtons[category]->setChecked(true);
        MainForm->Go_Button->click();
    }

    // Save group and Save graph with the save dialog answering `path`.
    void SaveGroupAs(const std::string& path) {
        dialogs.Choose(path);
        MainForm->GroupSave->trigger();
    }
    void SaveGraphAs(const std::string& path) {
        dialogs.Choose(path);
        MainForm->GraphSave->trigger();
    }

    // korvane-run, the windowless runner beside the test program in the build
    // tree, run to its end as another program started from `folder`; gives
    // its exit status, -1 when it did not end normally. A run that cannot
    // start, or does not end within 90 s (well inside ctest's limit), fails
    // the test; QProcess kills one still running when it goes.
    // korvane-run ARGS in `folder`, to its end; `withoutLocks`: on a file
    // system without locks (the lock shim's flock that always fails).
    static int RunWindowless(const std::string& folder, const QStringList& args, bool withoutLocks = false) {
        QProcess runner;
        runner.setWorkingDirectory(QString::fromStdString(folder));
        if (withoutLocks) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("LD_PRELOAD", KORVANE_LOCK_SHIM);
            env.insert("KORVANE_SHIM_FLOCK", "enolck");
            runner.setProcessEnvironment(env);
        }
        runner.start(QCoreApplication::applicationDirPath() + "/../tools/korvane-run", args);
        if (!runner.waitForStarted(10000)) {
            ADD_FAILURE() << "korvane-run " << args.join(' ').toStdString()
                          << " could not start: " << runner.errorString().toStdString();
            return -1;
        }
        if (!runner.waitForFinished(90000)) {
            ADD_FAILURE() << "waited 90 s for korvane-run " << args.join(' ').toStdString() << " in " << folder
                          << " to end; killed it";
            return -1;
        }
        return runner.exitStatus() == QProcess::NormalExit ? runner.exitCode() : -1;
    }

    static std::vector<std::string> FileLines(const std::string& path) { return ReadTextLines(path); }
    static std::string Bytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }
    // The year of every season block of a result file, in the file's order.
    static std::vector<int> BlockYears(const std::string& path) {
        std::vector<int> years;
        for (const auto& line : ReadTextLines(path))
            if (line.rfind("  YEAR: ", 0) == 0) years.push_back(std::stoi(line.substr(8, 4)));
        return years;
    }
    static int LinesStartingWith(const std::vector<std::string>& lines, const std::string& start) {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [&](const std::string& l) { return l.rfind(start, 0) == 0; }));
    }
    static std::vector<std::string> Memo(const QPlainTextEdit* memo) { return MemoLines(memo); }
    static bool Shown(const QWidget* w) { return !w->isHidden(); }
    static bool Exists(const std::string& path) { return std::filesystem::is_regular_file(path); }
    template <class T>
    static T Last(const std::vector<T>& v) {
        return v.empty() ? T() : v.back();
    }
    static bool Contains(const std::vector<std::string>& v, const std::string& s) {
        for (const auto& x : v)
            if (x == s) return true;
        return false;
    }
    QWidget* CurrentPage() const { return MainForm->PageControl1->currentWidget(); }

    std::string data;  // the folder of the input files
};
