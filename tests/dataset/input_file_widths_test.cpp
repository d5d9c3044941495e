// Field widths of the writer: the widened fields of lines 16 and 18, and
// values too wide for their field, which must still read back.
#include <functional>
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

// One writer layout case: a change made to the sample data set, and the exact text the writer must
// then give for one line of the file.
struct WidthCase {
    const char* name;
    std::function<void(TDataMod&)> set;
    int fileLine;  // 1-based
    const char* expected;
};

void PrintTo(const WidthCase& c, std::ostream* os) { *os << c.name; }

class WidenedFields : public ::testing::TestWithParam<WidthCase> {};

TEST_P(WidenedFields, AreWrittenInTheirWidth) {
    TDataMod d = SampleDataSet();
    GetParam().set(d);
    EXPECT_EQ(InputFileLines(d).at(static_cast<std::size_t>(GetParam().fileLine - 1)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WidenedFields,
    ::testing::Values(
        WidthCase{"Dq9_99", [](TDataMod& d) { d.Dq = 9.99; }, 34, "        0.80    0.45    2.50    0.40    9.99    0.35"},
        WidthCase{"Dq10", [](TDataMod& d) { d.Dq = 10.0; }, 34, "        0.80    0.45    2.50    0.40    10.00   0.35"},
        WidthCase{"Cx0_9_9", [](TDataMod& d) { d.Cx0 = 9.9; }, 38, "        9.9     4.0     1.2     3.5     0.1"},
        WidthCase{"Cx0_10", [](TDataMod& d) { d.Cx0 = 10.0; }, 38, "        10.0     4.0     1.2     3.5     0.1"},
        WidthCase{"Cq0_10", [](TDataMod& d) { d.Cq0 = 10.0; }, 38, "        6.5    10.0    1.2     3.5     0.1"},
        WidthCase{"Ch10", [](TDataMod& d) { d.Ch = 12.5; }, 38, "        6.5     4.0     1.2     12.5    0.1"},
        WidthCase{"RoundedTo10", [](TDataMod& d) { d.Cx0 = 9.96; }, 38, "       10.0     4.0     1.2     3.5     0.1"},
        WidthCase{"NegativeDw0", [](TDataMod& d) { d.Dw0 = -0.25; }, 40, "        5.5     6.0     7.5    -0.25    1.20"},
        WidthCase{"MinusZero", [](TDataMod& d) { d.Dw0 = -0.001; }, 40, "        5.5     6.0     7.5     0.00    1.20"}),
    [](const auto& info) { return std::string(info.param.name); });

// A value that fills or overflows a field that follows another value without
// a run of blanks keeps one blank before it, and the file reads back.
struct WideValueCase {
    const char* name;
    std::function<void(TDataMod&)> set;
    // Reads the changed field from the data set read back, so each case checks the very field it
    // set.
    std::function<double(const TDataMod&)> get;
    // Compared with exact equality, so the written text must carry every digit of the value, such
    // as all of 12345.67.
    double value;
};

void PrintTo(const WideValueCase& c, std::ostream* os) { *os << c.name; }

class TooWideValues : public ::testing::TestWithParam<WideValueCase> {};

TEST_P(TooWideValues, KeepABlankBetweenValuesAndReadBack) {
    const WideValueCase& c = GetParam();
    RecordingServices services;
    TempFolder folder;
    TDataMod d = SampleDataSet();
    c.set(d);
    ASSERT_TRUE(d.WriteInputFile(folder.File("wide.inp")));
    TDataMod back;
    back.FileName = folder.File("wide.inp");
    // On failure, the first message the reader gave is printed with the assertion.
    ASSERT_TRUE(back.ReadInputFile()) << (services.messages.empty() ? "" : services.messages[0]);
    EXPECT_EQ(c.get(back), c.value);
    ExpectSameDataSet(d, back);
    EXPECT_TRUE(services.messages.empty());
}

// Builds a case from one field name, used for both the setter and the getter. The extra arguments
// run first: Cic7 widens Cq0 to 10.0 before Cic is set, so Cic then follows a value with no run of
// blanks before it.
#define WIDE(name, field, v, ...) \
    WideValueCase{name, [](TDataMod& d) { __VA_ARGS__; d.field = v; }, [](const TDataMod& d) { return d.field; }, v}

INSTANTIATE_TEST_SUITE_P(
    Table, TooWideValues,
    ::testing::Values(WIDE("Cic7", Cic, 12345.6, d.Cq0 = 10.0),
                      WIDE("CicAfterWideCq0", Cic, 1234.5, d.Cq0 = 123456.7),
                      WIDE("Cp7", Cp, -1234.5, d.Ch = 10.0),
                      WIDE("Ch9", Ch, 1234567.5),
                      WIDE("Ptq7", Ptq, 1234.56, d.Dq = 10.0),
                      WIDE("Ptq8", Ptq, 12345.67),
                      WIDE("Flr7", Flr, -123.45),
                      WIDE("Flx7", Flx, 1234.56),
                      WIDE("Flq7", Flq, 99999.99),
                      WIDE("Gu1", Gu[1], -12.345),
                      WIDE("Gu2", Gu[2], -123.456),
                      WIDE("QH2", QH2, 123.4567),
                      WIDE("Area", Area, 123456789.5),
                      WIDE("Frd", Frd[1], -99999.25),
                      WIDE("Fw", Fw[2], 12345.125),
                      WIDE("Dc", Dc, -999999.25),
                      WIDE("CBmax", CBmax, -1234567.5)),
    [](const auto& info) { return std::string(info.param.name); });

#undef WIDE

TEST(InputFileWidths, KeysAreWrittenAtTheirNaturalWidth) {
    TDataMod d = SampleDataSet();
    d.Kr = 10;
    d.Ny = 99;
    d.Ky = 1;
    const std::vector<std::string> lines = InputFileLines(d);
    EXPECT_EQ(lines[3], "      1250.5    4       1       1       10       1");
    EXPECT_EQ(lines[5], "        99      1       99              8.5     9.0");
}

}  // namespace
