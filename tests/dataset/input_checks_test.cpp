// The check before saving and the full input check (Error.lst).
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dataset/datamod.h"
#include "dataset/input_checks.h"
#include "platform/core/errors.h"
#include "sample_data_set.h"
#include "tests/support/recording_services.h"
#include "tests/support/temp_folder.h"

namespace {

using Lines = std::vector<std::string>;

const char* const kHeader = " THE FOLLOWING ERRORS WERE FOUND IN THE INPUT FILE:";

TEST(InputChecks, TheSampleDataSetPassesBothChecks) {
    const TDataMod d = SampleDataSet();
    EXPECT_EQ(InputDataErrors(d), Lines{});
    EXPECT_EQ(BeforeSaveMessages(d), Lines{});
}

// A data set with failures of many kinds: the whole Error.lst, byte for byte.
TEST(InputChecks, ErrorListHoldsEveryFailureInOrder) {
    // Starts from the sample so that only the changes below give lines, each aimed at a different
    // rule. The expected file lists them in the check's own row order.
    TDataMod d = SampleDataSet();
    d.Ns = 2;
    d.Ny = 0;
    // With Ns at 2 only two durations count: 6.0 + 6.5 = 12.5 months, not 12, so the line on the
    // total number of months comes.
    SetSeasons(d.Ts, {6.0, 6.5});
    // An A of 1.2 breaks two rules at once. The expected text holds both the A line and the A+B
    // line for season 1.
    d.A[1] = 1.2;
    d.B[2] = -0.1;
    d.Lc[2] = -0.01;
    d.FsA[2] = 0;
    d.Go[1] = -0.002;
    d.Gi[2] = 0.02;
    // A Dr of 0.05 lies below 0.1 m and gives the rootzone line.
    d.Dr = 0.05;
    // A Dq of 0.5 is above 0.1, so no Dq line comes. Together with Gi[2] = 0.02 it gives the
    // proportion line for season 2 (compare ThinAquiferGiOf0_01 in the table).
    d.Dq = 0.5;
    // Flx at 0 gives the single leaching-efficiency line, which names Flr, Flt and Flq.
    d.Flx = 0;
    d.Frd[2] = 1.5;

    // RecordingServices gathers what would be shown to the user. TempFolder is where Error.lst is
    // read back from after the check.
    RecordingServices services;
    TempFolder folder;
    // CheckInputData takes no data set, so d is put in hand for the length of this test.
    DataModScope scope(d);
    // The count is taken before and compared after, so a file the check opened and left open would
    // fail the test.
    const int filesBefore = OpenFileCount();
    Lines lines;
    FileIdentity written;
    // True here because the list was written. `written` then holds the written file's identity,
    // which is why Known() is true.
    ASSERT_TRUE(CheckInputData(lines, written));
    EXPECT_TRUE(written.Known());
    // The lines handed back are the same lines ErrorListLines derives for d, not only what ends up
    // in the file.
    EXPECT_EQ(lines, ErrorListLines(d));
    EXPECT_EQ(OpenFileCount(), filesBefore);
    // Byte for byte: CR LF line ends, the header, one blank line, then one line per failure, each
    // opening with a blank. The double blank in "season  2" and the Lc/Io line without a full stop
    // are the check's text as it stands.
    EXPECT_EQ(folder.Read("Error.lst"),
              " THE FOLLOWING ERRORS WERE FOUND IN THE INPUT FILE:\r\n"
              "\r\n"
              " Number of years Ny must be > 1 and < 100.\r\n"
              " Total number of months must be 12.\r\n"
              " Irrigated area fraction A in season 1 must be between 0 and 1.\r\n"
              " Sum of area fractions A+B in season 1 must not be greater than 1.\r\n"
              " Irrigated area fraction B in season 2 must be between 0 and 1.\r\n"
              " Irrigation data Lc and Io in season 2 must be > 0\r\n"
              " Storage efficiency FsA in season  2 must be > 0 and < 1.\r\n"
              " Outgoing groundwater flow Go in season 1 must be > 0.\r\n"
              " Rootzone thickness Dr must be greater than 0.1 m.\r\n"
              " Aquifer thickness Dq and ground water flow Gi and/or Go in season 2 are not in proportion.\r\n"
              " Leaching efficiencies Flr, Flt, and Flq must be > 0.\r\n"
              " The drainage control factor Frd in season 2 must be between 0 and 1.\r\n");
    // The failures go to the list only: nothing is shown to the user.
    EXPECT_TRUE(services.messages.empty());
}

// Before any file is read every field is 0 and Ns is 0: no season is visited.
TEST(InputChecks, AFreshDataSetGivesOnlyTheRowsOutsideTheSeasonLoops) {
    // For example, Ptr at 0 gives both the porespace line and the Per line. Dc at 0 is not greater
    // than Dr at 0, which gives the last line.
    EXPECT_EQ(InputDataErrors(TDataMod{}),
              (Lines{" Number of seasons NS must be 1, 2, 3 or 4.", " Number of years Ny must be > 1 and < 100.",
                     " Total number of months must be 12.", " Rootzone thickness Dr must be greater than 0.1 m.",
                     " The porespace Ptr must be > 0 and < 1.", " Transition zone thickness Dx must be > 0.1.",
                     " The porespace Ptx must be > 0 and < 1.", " Aquifer thickness Dq must be > 0.1.",
                     " The porespace Ptq must be > 0 and < 1.",
                     " Drainable porosity Per must be < total pore space Ptr and > 0.",
                     " Drainable porosity Pex must be < total pore space Ptx and > 0.",
                     " Drainable porosity Peq must be < total pore space Ptq and > 0.",
                     " Leaching efficiencies Flr, Flt, and Flq must be > 0.",
                     " Critical depth Dc must be > rootzone depth Dr."}));
}

// Each season gives its A line and then its A+B line (1.2 + 0.1 = 1.3, and 1.3 + 0.1 = 1.4) before
// the next season's lines. The rows of one loop are grouped by season, not by rule.
TEST(InputChecks, RowsOfOneLoopGoSeasonBySeason) {
    TDataMod d = SampleDataSet();
    d.Ns = 2;
    SetSeasons(d.Ts, {6.0, 6.0});
    SetSeasons(d.A, {1.2, 1.3});
    SetSeasons(d.B, {0.1, 0.1});
    EXPECT_EQ(InputDataErrors(d), (Lines{" Irrigated area fraction A in season 1 must be between 0 and 1.",
                                         " Sum of area fractions A+B in season 1 must not be greater than 1.",
                                         " Irrigated area fraction A in season 2 must be between 0 and 1.",
                                         " Sum of area fractions A+B in season 2 must not be greater than 1."}));
}

// One change to the sample data set and the lines of the full check it gives
// (none: the value passes). Values on a bound that a message states as strict pass.
struct BoundCase {
    // Shown as the test's name, both in the generated test name and when a case fails.
    const char* name;
    // Applied to a fresh copy of the sample data set, so the cases do not affect one another.
    std::function<void(TDataMod&)> change;
    // The full check's exact lines in order; empty (kPass) when the changed value passes.
    Lines errors;
};

// Prints a case by its name when a case fails, since the std::function member cannot be printed.
void PrintTo(const BoundCase& c, std::ostream* os) { *os << c.name; }

class FullCheckBounds : public ::testing::TestWithParam<BoundCase> {};

// Runs only InputDataErrors, so no list is written and no services are needed.
TEST_P(FullCheckBounds, GiveExactlyTheirLines) {
    TDataMod d = SampleDataSet();
    GetParam().change(d);
    EXPECT_EQ(InputDataErrors(d), GetParam().errors);
}

// Shared by every case whose changed value must give no line at all.
const Lines kPass{};

// Each case holds one value just on or just past a bound. NyIs99 passes but NyIs100 fails; FsAIs1
// passes but FsAIs0 fails. This shows which side of each stated bound the check lets through.
INSTANTIATE_TEST_SUITE_P(
    Table, FullCheckBounds,
    ::testing::Values(
        BoundCase{"NyIs1", [](TDataMod& d) { d.Ny = 1; }, kPass},
        BoundCase{"NyIs99", [](TDataMod& d) { d.Ny = 99; }, kPass},
        BoundCase{"NyIs0", [](TDataMod& d) { d.Ny = 0; }, {" Number of years Ny must be > 1 and < 100."}},
        BoundCase{"NyIs100", [](TDataMod& d) { d.Ny = 100; }, {" Number of years Ny must be > 1 and < 100."}},
        BoundCase{"NsIs0", [](TDataMod& d) { d.Ns = 0; },
                  {" Number of seasons NS must be 1, 2, 3 or 4.", " Total number of months must be 12."}},
        // Loops never go beyond season 4.
        BoundCase{"NsIs5", [](TDataMod& d) { d.Ns = 5; }, {" Number of seasons NS must be 1, 2, 3 or 4."}},
        BoundCase{"TsIsHalf", [](TDataMod& d) { SetSeasons(d.Ts, {0.5, 3.5, 4.0, 4.0}); }, kPass},
        BoundCase{"TwoTsBelowHalfGiveOneLine", [](TDataMod& d) { SetSeasons(d.Ts, {0.4, 0.4, 7.2, 4.0}); },
                  {" Season durations must be > 0.5 month."}},
        BoundCase{"Durations2_5_3_5_6", [](TDataMod& d) { d.Ns = 3; SetSeasons(d.Ts, {2.5, 3.5, 6.0}); }, kPass},
        BoundCase{"Durations6_6_5", [](TDataMod& d) { d.Ns = 2; SetSeasons(d.Ts, {6.0, 6.5}); },
                  {" Total number of months must be 12."}},
        BoundCase{"DurationsOfOneDecimal", [](TDataMod& d) { SetSeasons(d.Ts, {2.0, 3.4, 3.2, 3.4}); }, kPass},
        BoundCase{"DurationsOffBy1e-6", [](TDataMod& d) { d.Ts[4] = 3.400001; },
                  {" Total number of months must be 12."}},
        BoundCase{"ANegative", [](TDataMod& d) { d.A[1] = -0.1; },
                  {" Irrigated area fraction A in season 1 must be between 0 and 1."}},
        BoundCase{"AplusBAbove1", [](TDataMod& d) { d.A[1] = 0.4; d.B[1] = 0.7; },
                  {" Sum of area fractions A+B in season 1 must not be greater than 1."}},
        BoundCase{"RiceIndexWithoutALand", [](TDataMod& d) { d.A[1] = 0; d.RcA[1] = 0.5; }, kPass},
        BoundCase{"RiceIndexWithALand", [](TDataMod& d) { d.A[1] = 0.002; d.RcA[1] = 0.5; },
                  {" The rice crop index RcA in season 1 must be 0 or 1."}},
        // 0.001 stored as a double lies above the extended threshold 0.001.
        BoundCase{"RiceIndexWithAOf0_001", [](TDataMod& d) { d.A[1] = 0.001; d.RcA[1] = 0.5; },
                  {" The rice crop index RcA in season 1 must be 0 or 1."}},
        BoundCase{"RiceIndexB", [](TDataMod& d) { d.RcB[4] = 2; }, {" The rice crop index RcB in season 4 must be 0 or 1."}},
        BoundCase{"LcIs0", [](TDataMod& d) { d.Lc[1] = 0; }, kPass},
        BoundCase{"IoNegative", [](TDataMod& d) { d.Io[3] = -0.001; }, {" Irrigation data Lc and Io in season 3 must be > 0"}},
        BoundCase{"IaANegative", [](TDataMod& d) { d.IaA[2] = -0.1; },
                  {" Irrigation application IaA in season 2 must be > 0."}},
        BoundCase{"IaANegativeWithoutALand", [](TDataMod& d) { d.A[2] = 0; d.IaA[2] = -0.1; }, kPass},
        BoundCase{"EpBNegative", [](TDataMod& d) { d.EpB[1] = -0.1; }, {" Potential evaporation EpB in season 1 must be > 0."}},
        BoundCase{"PpNegative", [](TDataMod& d) { d.Pp[4] = -0.001; }, {" Rainfall in season 4 must be > 0."}},
        BoundCase{"EpUIs0", [](TDataMod& d) { d.EpU[2] = 0; }, {" Potential evaporation EpU in season 2 must be > 0."}},
        BoundCase{"FsAIs1", [](TDataMod& d) { d.FsA[1] = 1; }, kPass},
        BoundCase{"FsAIs0", [](TDataMod& d) { d.FsA[1] = 0; }, {" Storage efficiency FsA in season  1 must be > 0 and < 1."}},
        BoundCase{"FsBAbove1", [](TDataMod& d) { d.FsB[3] = 1.01; },
                  {" Storage efficiency FsB in season  3 must be > 0 and < 1."}},
        BoundCase{"FsUNegative", [](TDataMod& d) { d.FsU[1] = -0.1; },
                  {" Storage efficiency FsU in season  1 must be > 0 and < 1."}},
        // U exactly 0 (1 - 0.4 - 0.6 is 0 at extended precision).
        BoundCase{"NoULandWithoutResponses",
                  [](TDataMod& d) { d.Kf = 0; d.A[1] = 0.4; d.B[1] = 0.6; d.FsU[1] = d.SiU[1] = d.SoU[1] = -0.1; }, kPass},
        BoundCase{"NoULandWithResponses",
                  [](TDataMod& d) { d.Kf = 1; d.A[1] = 0.4; d.B[1] = 0.6; d.FsU[1] = d.SiU[1] = d.SoU[1] = -0.1; },
                  {" Storage efficiency FsU in season  1 must be > 0 and < 1.",
                   " Incoming surface flow SiU in season 1 must be > 0.",
                   " Outgoing surface runoff SoU in season 1 must be > 0."}},
        // 1 - 0.3 - 0.7 is not 0 at extended precision: U counts as present,
        // and A + B lies below 1, so the runoff check of U land applies too.
        BoundCase{"TinyULand", [](TDataMod& d) { d.Kf = 0; d.A[1] = 0.3; d.B[1] = 0.7; d.SiU[1] = -0.1; },
                  {" Incoming surface flow SiU in season 1 must be > 0.",
                   " Surface runoff SoU in season  1 is excessive."}},
        BoundCase{"GiNegative", [](TDataMod& d) { d.Gi[4] = -0.1; }, {" Incoming groundwater flow Gi in season 4 must be > 0."}},
        BoundCase{"GoNegative", [](TDataMod& d) { d.Go[2] = -0.1; }, {" Outgoing groundwater flow Go in season 2 must be > 0."}},
        BoundCase{"SoANegative", [](TDataMod& d) { d.SoA[1] = -0.1; }, {" Outgoing surface runoff SoA in season 1 must be > 0."}},
        BoundCase{"SoBNegative", [](TDataMod& d) { d.SoB[3] = -0.1; }, {" Outgoing surface runoff SoB in season 3 must be > 0."}},
        BoundCase{"FwIs0", [](TDataMod& d) { d.Fw[1] = 0; }, kPass},
        BoundCase{"FwIs1", [](TDataMod& d) { d.Fw[1] = 1; }, kPass},
        BoundCase{"FwAbove1", [](TDataMod& d) { d.Fw[1] = 1.01; },
                  {" Fraction Fw for use of well water in season 1 must be >= 0 and =< 1."}},
        BoundCase{"FwAbove1WithoutPumping", [](TDataMod& d) { d.Fw[2] = 1.5; }, kPass},
        // With reused water (season 1) A and B land together against the whole supply.
        BoundCase{"ReuseSeasonCombinedDrainage", [](TDataMod& d) { d.SoA[1] = 2.0; },
                  {" Surface drainage SoA and/or SoB in season  1 is excessive."}},
        BoundCase{"ReuseSeasonSoAAboveOwnSupplyButNotTotal", [](TDataMod& d) { d.SoA[1] = 0.95; }, kPass},
        // The reused water 0.9 * 0.7 is weighed at extended precision, where it
        // lies just below the stored 0.63: a drainage of 0.63 exceeds it.
        BoundCase{"ReuseAtExtendedPrecision",
                  [](TDataMod& d) {
                      // Season 2 is made all A land, with its irrigation, rainfall and Gu set to
                      // 0. This leaves Gw and Fw as the season's remaining inputs besides SoA.
                      d.A[2] = 1; d.B[2] = 0; d.IaA[2] = 0; d.Pp[2] = 0; d.Gu[2] = 0;
                      // 0.7 times 0.9 written in decimal is the same 0.63 given to SoA. The
                      // expected line shows that the check still finds the drainage excessive.
                      d.Gw[2] = 0.7; d.Fw[2] = 0.9; d.SoA[2] = 0.63;
                  },
                  {" Surface drainage SoA and/or SoB in season  2 is excessive."}},
        // Without reused water (season 2) each land use against its own supply.
        BoundCase{"NoReuseSoAExcessive", [](TDataMod& d) { d.Gu[2] = 0; d.SoA[2] = 0.7; },
                  {" Surface drainage SoA in season  2 is excessive."}},
        BoundCase{"NoReuseSoBExcessive", [](TDataMod& d) { d.Gu[2] = 0; d.SoB[2] = 0.6; },
                  {" Surface drainage SoB in season  2 is excessive."}},
        BoundCase{"SoUExcessive", [](TDataMod& d) { d.SoU[4] = 0.06; }, {" Surface runoff SoU in season  4 is excessive."}},
        BoundCase{"DrIs0_1", [](TDataMod& d) { d.Dr = 0.1; }, kPass},
        BoundCase{"DrBelow0_1", [](TDataMod& d) { d.Dr = 0.09; }, {" Rootzone thickness Dr must be greater than 0.1 m."}},
        BoundCase{"DxIs0_1", [](TDataMod& d) { d.Dx = 0.1; d.Dd = 0.85; }, kPass},
        BoundCase{"DxBelow0_1", [](TDataMod& d) { d.Dx = 0.09; d.Dd = 0.85; },
                  {" Transition zone thickness Dx must be > 0.1."}},
        BoundCase{"DqIs0_1", [](TDataMod& d) { d.Dq = 0.1; }, kPass},
        BoundCase{"DqBelow0_1", [](TDataMod& d) { d.Dq = 0.05; }, {" Aquifer thickness Dq must be > 0.1."}},
        BoundCase{"PtrIs1", [](TDataMod& d) { d.Ptr = 1; }, kPass},
        BoundCase{"PtrIs0", [](TDataMod& d) { d.Ptr = 0; },
                  {" The porespace Ptr must be > 0 and < 1.",
                   " Drainable porosity Per must be < total pore space Ptr and > 0."}},
        BoundCase{"PtxAbove1", [](TDataMod& d) { d.Ptx = 1.5; }, {" The porespace Ptx must be > 0 and < 1."}},
        BoundCase{"PtqAbove1", [](TDataMod& d) { d.Ptq = 1.5; }, {" The porespace Ptq must be > 0 and < 1."}},
        // 0.01 stored as a double lies above the extended threshold 0.01.
        BoundCase{"ThinAquiferGiOf0_01", [](TDataMod& d) { d.Dq = 0.5; d.Gi[3] = 0.01; },
                  {" Aquifer thickness Dq and ground water flow Gi and/or Go in season 3 are not in proportion."}},
        BoundCase{"ThinAquiferSmallFlows", [](TDataMod& d) { d.Dq = 0.5; d.Go[3] = 0.009; }, kPass},
        BoundCase{"PerIsPtr", [](TDataMod& d) { d.Per = d.Ptr; }, kPass},
        BoundCase{"PerAbovePtr", [](TDataMod& d) { d.Per = 0.46; },
                  {" Drainable porosity Per must be < total pore space Ptr and > 0."}},
        BoundCase{"PexIs0", [](TDataMod& d) { d.Pex = 0; }, {" Drainable porosity Pex must be < total pore space Ptx and > 0."}},
        BoundCase{"PeqAbovePtq", [](TDataMod& d) { d.Peq = 0.36; },
                  {" Drainable porosity Peq must be < total pore space Ptq and > 0."}},
        BoundCase{"FlqNegative", [](TDataMod& d) { d.Flq = -0.1; }, {" Leaching efficiencies Flr, Flt, and Flq must be > 0."}},
        BoundCase{"WaterTableBelowAquifer", [](TDataMod& d) { d.Dw0 = 12.0; },
                  {" The watertable must be above bottom of aquifer."}},
        BoundCase{"DcIsDr", [](TDataMod& d) { d.Dc = d.Dr; }, {" Critical depth Dc must be > rootzone depth Dr."}},
        BoundCase{"DdIsDrPlusDx", [](TDataMod& d) { d.Dr = 0.75; d.Dx = 2.5; d.Dd = 3.25; d.Dc = 1.0; }, kPass},
        BoundCase{"DdIsDr", [](TDataMod& d) { d.Dd = d.Dr; }, {" Drains must be in the transition zone: Dr < Dd < Dr+Dx"}},
        BoundCase{"DdBelowTransitionZone", [](TDataMod& d) { d.Dd = 3.5; },
                  {" Drains must be in the transition zone: Dr < Dd < Dr+Dx"}},
        BoundCase{"DdIgnoredWithoutDrains", [](TDataMod& d) { d.Kd = 0; d.Dd = 0; }, kPass},
        BoundCase{"FrdAbove1", [](TDataMod& d) { d.Frd[4] = 1.01; },
                  {" The drainage control factor Frd in season 4 must be between 0 and 1."}},
        BoundCase{"FrdIgnoredWithoutDrains", [](TDataMod& d) { d.Kd = 0; d.Frd[4] = -1; }, kPass}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores. "DurationsOffBy1e-6" therefore
        // becomes "DurationsOffBy1e_6".
        std::string n = info.param.name;
        for (char& c : n)
            if (c == '-') c = '_';
        return n;
    });

// The check before saving: the first check that fails gives its message(s).
struct BeforeSaveCase {
    // The case's name, printed on failure and used as the generated test name.
    const char* name;
    // Applied to a fresh copy of the sample before CheckBeforeSave runs.
    std::function<void(TDataMod&)> change;
    // The messages shown, in order; empty when the data set may be saved.
    Lines messages;
};

// Prints a case by its name on failure, as for BoundCase.
void PrintTo(const BeforeSaveCase& c, std::ostream* os) { *os << c.name; }

class CheckBeforeSaving : public ::testing::TestWithParam<BeforeSaveCase> {};

TEST_P(CheckBeforeSaving, ShowsTheMessagesOfTheFirstFailingCheck) {
    TDataMod d = SampleDataSet();
    GetParam().change(d);
    RecordingServices services;
    DataModScope scope(d);
    // `ok` starts as the opposite of the expected verdict. The test then passes only if
    // CheckBeforeSave sets it either way, not if it leaves it alone. For Sample, ok starts false
    // and must end true.
    bool ok = !GetParam().messages.empty();
    CheckBeforeSave(ok);
    EXPECT_EQ(ok, GetParam().messages.empty());
    // The messages go through the services, one per failing item, in the order given.
    EXPECT_EQ(services.messages, GetParam().messages);
}

// DurationsStopTheOtherChecks also breaks the areas and drains but shows only the durations
// message. AreaOfTwoSeasons shows both seasons' lines, yet no drains message despite Dd = 0, so
// the area check reports every season before stopping. NoSeasons sums no durations at all: 0, not
// 12.
INSTANTIATE_TEST_SUITE_P(
    Table, CheckBeforeSaving,
    ::testing::Values(
        BeforeSaveCase{"Sample", [](TDataMod&) {}, {}},
        BeforeSaveCase{"Durations6_6_5", [](TDataMod& d) { d.Ns = 2; SetSeasons(d.Ts, {6.0, 6.5}); },
                       {"The sum of season durations must be 12"}},
        BeforeSaveCase{"DurationsStopTheOtherChecks",
                       [](TDataMod& d) { d.Ts[1] = 2.5; d.A[1] = 0.9; d.Dd = 0; }, {"The sum of season durations must be 12"}},
        BeforeSaveCase{"Durations2_5_3_5_6", [](TDataMod& d) { d.Ns = 3; SetSeasons(d.Ts, {2.5, 3.5, 6.0}); }, {}},
        BeforeSaveCase{"AreaOfTwoSeasons",
                       [](TDataMod& d) { d.A[1] = 0.4; d.B[1] = 0.7; d.A[3] = -0.3; d.Dd = 0; },
                       {"The sum of areas A and B in season 1 must >= 0 and <= 1",
                        "The sum of areas A and B in season 3 must >= 0 and <= 1"}},
        BeforeSaveCase{"AreasAddingUpTo1", [](TDataMod& d) { d.A[2] = 0.4; d.B[2] = 0.6; d.A[3] = 0.3; d.B[3] = 0.7; }, {}},
        BeforeSaveCase{"DrainsAtTheBottom", [](TDataMod& d) { d.Dr = 0.75; d.Dx = 2.5; d.Dd = 3.25; },
                       {"The drains must be in the transition zone:  Dr < Dd < Dr + Dx"}},
        BeforeSaveCase{"DrainsAtTheRootZone", [](TDataMod& d) { d.Dd = d.Dr; },
                       {"The drains must be in the transition zone:  Dr < Dd < Dr + Dx"}},
        BeforeSaveCase{"NoDrains", [](TDataMod& d) { d.Kd = 0; d.Dd = 0; }, {}},
        BeforeSaveCase{"NoSeasons", [](TDataMod& d) { d.Ns = 0; }, {"The sum of season durations must be 12"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A + B = 1.1 in season 1 fails both checks, so each runs through its failing path, not just its
// passing one.
TEST(InputChecks, ChecksChangeNothingInTheDataSet) {
    RecordingServices services;
    TempFolder folder;
    TDataMod d = SampleDataSet();
    d.A[1] = 0.4;
    d.B[1] = 0.7;
    DataModScope scope(d);
    // Either check's verdict is irrelevant here. Only the data set afterwards is compared.
    bool ok = true;
    CheckBeforeSave(ok);
    Lines lines;
    FileIdentity written;
    // The list must be written for the full check to have run to its end.
    ASSERT_TRUE(CheckInputData(lines, written));
    // The local d, set up before the checks, is compared with DataMod as the checks left it.
    ExpectSameDataSet(d, DataMod);
}

// The list is the run's report, not its verdict: a list that cannot be
// written is said once, naming its full path, and the check's lines are still
// there to decide from.
TEST(InputChecks, AnErrorListThatCannotBeWrittenIsSaidAndTheFindingsStay) {
    // Services record the one message the check gives when the list cannot be written.
    RecordingServices services;
    TempFolder folder;
    ::mkdir(folder.File("Error.lst").c_str(), 0755);
    TDataMod d = SampleDataSet();
    // An EpU of 0 fails its "> 0" rule: one failure line.
    d.EpU[2] = 0;
    DataModScope scope(d);
    Lines lines;
    FileIdentity written;
    // False because the list was not written, although the check itself ran.
    EXPECT_FALSE(CheckInputData(lines, written));
    // With nothing written, no file identity is recorded.
    EXPECT_FALSE(written.Known());
    EXPECT_EQ(lines, ErrorListLines(d));
    // Three lines: the header, the blank line and the single EpU line, as in the full list above.
    EXPECT_EQ(lines.size(), 3u);
    ASSERT_EQ(services.messages.size(), 1u);
    // rfind from position 0 tests for a prefix. The message must open with the list's full path,
    // and the cause follows after the colon.
    EXPECT_EQ(services.messages[0].rfind("The list \"" + folder.File("Error.lst") + "\" could not be written: ", 0), 0u)
        << services.messages[0];
    // The folder standing under the list's name is left in place.
    EXPECT_TRUE(std::filesystem::is_directory(folder.File("Error.lst")));
}

}  // namespace
