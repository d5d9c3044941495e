// The writer's layout and write-read-write round trips of the input file.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dataset/datamod.h"
#include "dataset/input_file_writer.h"
#include "platform/files/text_file.h"
#include "sample_data_set.h"
#include "tests/support/recording_services.h"
#include "tests/support/temp_folder.h"

namespace {

// One layout of the input file: the drain key Kd, the season count Ns, and the number of lines the
// writer must give. In the table that count follows Kd alone, 44 with drains and 40 without,
// whether Ns is 1, 2 or 4.
struct RoundTripCase {
    const char* name;
    std::uint8_t kd;
    std::uint8_t ns;
    std::size_t lines;
};

void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }

class InputFileRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(InputFileRoundTrip, WriteReadWriteGivesTheSameBytesAndDataSet) {
    const RoundTripCase& c = GetParam();
    RecordingServices services;
    TempFolder folder;
    TDataMod original = SampleDataSet();
    original.Kd = c.kd;
    original.Ns = c.ns;
    if (c.kd != 1) {
        // Lines 20 and 21 are not written without drains: line 20 reads back
        // as 0 and line 21 is not read, so the fresh copy keeps its zeros.
        original.Dd = original.QH1 = original.QH2 = original.Cxa0 = original.Cxb0 = 0;
        for (int s = 1; s <= 4; ++s) original.Gu[s] = original.Frd[s] = 0;
    }

    // The first write is the reference: the copy read from it is written again and compared byte
    // for byte, so a value the reader alters, or one the writer formats another way, shows as a
    // difference.
    ASSERT_TRUE(original.WriteInputFile(folder.File("first.inp")));
    const std::string first = folder.Read("first.inp");
    EXPECT_EQ(SplitLines(first).size(), c.lines);

    TDataMod copy;
    copy.FileName = folder.File("first.inp");
    ASSERT_TRUE(copy.ReadInputFile());
    // Reading the writer's own file records its layout: LineCount equals the lines written,
    // FormatKey is 99 and neither short-line flag is set.
    EXPECT_EQ(copy.LineCount, static_cast<std::int32_t>(c.lines));
    EXPECT_EQ(copy.FormatKey, 99);
    EXPECT_FALSE(copy.Line1Short);
    EXPECT_FALSE(copy.Line2Short);
    ExpectSameDataSet(original, copy);

    ASSERT_TRUE(copy.WriteInputFile(folder.File("second.inp")));
    EXPECT_EQ(folder.Read("second.inp"), first);
    // The list covers both writes and the read, so no step may report anything.
    EXPECT_TRUE(services.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Layouts, InputFileRoundTrip,
                         ::testing::Values(RoundTripCase{"Drained4Seasons", 1, 4, 44},
                                           RoundTripCase{"Undrained4Seasons", 0, 4, 40},
                                           RoundTripCase{"Drained1Season", 1, 1, 44},
                                           RoundTripCase{"Undrained2Seasons", 0, 2, 40}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
