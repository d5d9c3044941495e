// Regression: every example input is run as the program runs it (full input
// check, then in one go or as a year-by-year series) and its result file,
// frequency file and warning list must equal the reviewed fixtures in
// tests/model/golden/ byte for byte. The files name the folder they were
// written in, which the fixtures hold as "{FOLDER}".
// After a deliberate change of the numbers: tests/model/golden/update.sh.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "run/headless_run.h"
#include "model/model.h"
#include "platform/core/decimal_separator.h"
#include "platform/core/file_system.h"
#include "tests/support/recording_services.h"
#include "tests/support/temp_folder.h"

namespace {

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The first line on which two texts differ, for a readable failure.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
    std::size_t line = 1, start = 0;
    for (std::size_t i = 0; i < expected.size() && i < actual.size(); ++i) {
        if (expected[i] != actual[i]) {
            std::size_t endE = expected.find('\n', i), endA = actual.find('\n', i);
            return "line " + std::to_string(line) + "\n  expected: " + expected.substr(start, endE - start) +
                   "\n  actual:   " + actual.substr(start, endA - start);
        }
        if (expected[i] == '\n') {
            ++line;
            start = i + 1;
        }
    }
    return "lengths " + std::to_string(expected.size()) + " and " + std::to_string(actual.size());
}

struct Example {
    const char* name;
    bool series;
};

void PrintTo(const Example& e, std::ostream* os) { *os << e.name << (e.series ? " (series)" : ""); }

class GoldenExample : public ::testing::TestWithParam<Example> {};

TEST_P(GoldenExample, FilesEqualTheReviewedFixtures) {
    const Example& ex = GetParam();
    const std::string name = ex.name;
    const std::string source = std::string(KORVANE_SOURCE_DIR) + "/examples/" + name + ".inp";
    const std::string golden = std::string(KORVANE_SOURCE_DIR) + "/tests/model/golden/" + name;
    ASSERT_TRUE(FileExists(source)) << source;

    TempFolder tmp;
    RecordingServices services;
    DecimalSeparatorRestorer keep;
    SetDecimalSeparator('.');
    tmp.Write(name + ".inp", ReadBytes(source));
    ClearOnceOnlyWarningFlags();  // as after a program start: the list gets its header line

    std::string message;
    ASSERT_EQ(RunInputFileHeadless(name + ".inp", ex.series, message), HeadlessOutcome::Done) << message;
    const std::string folder = CanonicalPath(tmp.Path()) + "/";

    for (const char* ext : {".res", ".frq"}) {
        const std::string actual = ReplaceAll(tmp.Read(name + ext), folder, "{FOLDER}/");
        const std::string expected = ReadBytes(golden + ext);
        ASSERT_FALSE(expected.empty()) << golden + ext;
        EXPECT_TRUE(actual == expected) << name << ext << ": " << FirstDifference(expected, actual);
    }
    const std::string warnings = tmp.Read("Warning.lst");
    EXPECT_TRUE(warnings == ReadBytes(golden + ".warnings"))
        << name << " Warning.lst: " << FirstDifference(ReadBytes(golden + ".warnings"), warnings);
    // The end-of-run marker follows a run in one go only.
    if (ex.series)
        EXPECT_FALSE(FileExists(tmp.File(name + ".trf")));
    else
        EXPECT_EQ(tmp.Read(name + ".trf"), "2\r\n");
    // The progress lines come with their pauses, in every run.
    EXPECT_FALSE(services.progress.empty());
    EXPECT_EQ(services.pauses.size(), services.progress.size());
}

INSTANTIATE_TEST_SUITE_P(Examples, GoldenExample,
                         ::testing::Values(Example{"annual_no_drains", false},
                                           Example{"two_seasons_drains_reuse", false},
                                           Example{"rice_and_wells", false},
                                           Example{"saline_farmers_responses", false},
                                           Example{"four_seasons_99_years", false},
                                           Example{"year_by_year", true}),
                         [](const ::testing::TestParamInfo<Example>& info) { return std::string(info.param.name); });

}  // namespace
