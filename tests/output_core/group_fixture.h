#pragma once
// Groups from real runs: the golden result and frequency files of the
// examples copied into a fresh folder, a data module of the test's own, the
// decimal separator a point unless a test changes it, and the messages recorded.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dataset/datamod.h"
#include "output/core/group_commands.h"
#include "output/core/group_in_hand.h"
#include "platform/core/decimal_separator.h"
#include "platform/files/text_file.h"
#include "tests/support/recording_services.h"
#include "tests/support/temp_folder.h"

class GroupTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetDecimalSeparator('.');
        SeriesPresent = {};
    }
    void TearDown() override { SetDecimalSeparator('.'); }

    // The example's golden .res and .frq in the test folder; the .res path.
    std::string Example(const std::string& name) {
        const std::string from = std::string(KORVANE_SOURCE_DIR) + "/tests/model/golden/" + name;
        for (const char* ext : {".res", ".frq"})
            std::filesystem::copy_file(from + ext, tmp.File(name + ext),
                                       std::filesystem::copy_options::overwrite_existing);
        return tmp.File(name + ".res");
    }
    // A file of the given lines (CR LF) in the test folder; its path.
    std::string Lines(const std::string& name, const std::vector<std::string>& lines) {
        WriteTextLines(tmp.File(name), lines);
        return tmp.File(name);
    }
    std::vector<std::string> FileLines(const std::string& path) { return ReadTextLines(path); }

    // Go for the category; fails the test unless the outcome is as expected.
    std::vector<std::string> Go(int category, const std::string& res,
                                GroupGoOutcome expected = GroupGoOutcome::Table) {
        std::vector<std::string> memo;
        EXPECT_EQ(RunGroupCategory(dm, category, res, memo), expected) << "category " << category;
        return memo;
    }
    GroupOpenOutcome Open(const std::string& path) {
        std::vector<std::string> memo;
        return OpenGroupFile(dm, path, memo);
    }

    std::vector<double> Column(int i) const { return dm.Series[i].Items(); }

    TempFolder tmp;
    RecordingServices services;
    TDataMod dm;
};

// The group in hand and its time frame, to show that a failure left them alone.
struct GroupSnapshot {
    explicit GroupSnapshot(const TDataMod& d)
        : series(d.Series), rowCount(d.RowCount), seriesCount(d.SeriesCount), key(d.GroupKey.Str()),
          source(d.GroupSource), title1(d.GroupTitle1), ns(d.GroupNs), ny(d.GroupNy), ts(d.GroupTs) {}
    bool operator==(const GroupSnapshot&) const = default;
    DataSetVar series;
    std::int32_t rowCount;
    std::int32_t seriesCount;
    std::string key, source, title1;
    int ns, ny;
    SeasonArray ts;
};
