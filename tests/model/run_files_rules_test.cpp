// Two rules of a run's files that only the model can show: a call undone
// after its warning list was prepared leaves no trace of that list, and a
// series' year whose file is no longer the series' own is refused before
// anything is written to either of its files.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dataset/datamod.h"
#include "model/model_counters.h"
#include "model/model.h"
#include "run/model_run.h"
#include "platform/files/run_files.h"
#include "platform/core/decimal_separator.h"
#include "platform/files/file_identity.h"
#include "platform/core/file_system.h"
#include "tests/support/change_time.h"
#include "tests/support/recording_services.h"
#include "tests/support/test_front_end.h"
#include "tests/support/temp_folder.h"

namespace {

class FileRules : public ::testing::Test {
protected:
    void SetUp() override {
        SetDecimalSeparator('.');
        ModelRun.Reset();
        RunState = TRunState{};
        DataMod = TDataMod{};
        ClearOnceOnlyWarningFlags();
    }
    void TearDown() override {
        std::string text;
        if (ModelRun.AnnualMode()) ModelRun.EndSeries(text);
        WarnFile.Discard();
    }
    // The folder's temporary files ("<name>.<pid>-<n>.tmp").
    std::vector<std::string> Temporaries() const {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            const std::string name = entry.path().filename().string();
            if (name.size() > 4 && name.compare(name.size() - 4, 4, ".tmp") == 0) found.push_back(name);
        }
        return found;
    }

    TempFolder folder;
    RecordingServices services;
};

// The warning list is written beside its name before the commit; a call
// undone from then on removes it with the run's files, so that it can never
// be put in place later, and the folder's list stays as it was.
TEST_F(FileRules, UndoingTheCallUndoesItsPreparedWarningList) {
    folder.Write("Warning.lst", "an earlier run's\r\n");
    TRunFiles files;
    files.Open(folder.File("x.inp"), false);
    files.Res.WriteLine("result");
    files.Frq.WriteLine("frequency");
    TWarningList list;
    list.Create();
    list.WriteBlock(" a warning", " its second line");
    list.WriteWhole(files.Warn);
    files.listReady = true;
    ASSERT_EQ(Temporaries().size(), 3u);  // the result, the frequency file and the list

    files.Undo();
    EXPECT_TRUE(Temporaries().empty());
    EXPECT_FALSE(files.listReady);
    EXPECT_EQ(folder.Read("Warning.lst"), "an earlier run's\r\n");
    EXPECT_FALSE(FileExists(folder.File("x.res")));
    EXPECT_FALSE(FileExists(folder.File("x.frq")));

    // The next call of the same files, without a list, commits its own files only.
    files.Open(folder.File("x.inp"), false);
    files.Res.WriteLine("result");
    files.Frq.WriteLine("frequency");
    files.Commit([] {});
    EXPECT_EQ(folder.Read("Warning.lst"), "an earlier run's\r\n");
    EXPECT_TRUE(Temporaries().empty());
}

// The frequency file changed in place by another program between the years
// (one byte, the same length): the next year is refused as it opens its
// files, before it is computed, so that the series' result file, still its
// own, gets no addition, not even one cut off again.
TEST_F(FileRules, ASeriesFileNoLongerItsOwnIsRefusedBeforeEitherFileIsWritten) {
    const std::string path = folder.File("y.inp");
    std::filesystem::copy_file(std::string(KORVANE_SOURCE_DIR) + "/examples/year_by_year.inp", path);
    DataMod.FileName = path;
    ASSERT_TRUE(DataMod.ReadInputFile());
    DataMod.FileName = path;
    TTestFrontEnd frontEnd;
    ASSERT_EQ(SaveRunOrThrow(frontEnd, path), TSaveRunEnd::YearDone);

    const std::string frq = folder.File("y.frq");
    ASSERT_TRUE(ChangeTimePassed(frq)) << "the clock did not pass the file's change time";
    {
        std::fstream f(frq, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(0);
        f.put('E');
    }
    FileIdentity resBefore;
    ASSERT_TRUE(IdentityOfPath(folder.File("y.res"), resBefore));
    const std::string resBytes = folder.Read("y.res");

    // The year not counted, as the run leaves it before the series ends.
    frontEnd.atFailure = [](const std::exception&) { EXPECT_EQ(ModelCounters.YearsDone(), 1); };
    try {
        SaveRunOrThrow(frontEnd, path);
        ADD_FAILURE() << "the year was computed";
    } catch (const SeriesFileChangedError& e) {
        EXPECT_NE(std::string(e.what()).find(frq), std::string::npos) << e.what();
    }
    EXPECT_TRUE(frontEnd.seriesFileChanged);
    FileIdentity resAfter;
    ASSERT_TRUE(IdentityOfPath(folder.File("y.res"), resAfter));
    EXPECT_EQ(resAfter, resBefore) << "the result file was written to";
    EXPECT_EQ(folder.Read("y.res"), resBytes);
}

}  // namespace
