// The season block of the result file: lines, labels, the 20-column grid and
// the cell rules.
#include <string>
#include <vector>

#include "tests/model/result_file_fixture.h"

namespace {

TEST_F(ResultFileTest, BlockHasNineteenLinesAndFixedLabels) {
    DataMod.Kr = 4;
    RunState.CrA = 4.0;
    SeasonArgs a;
    // Block returns the written result-file lines. The 28 are 19 block lines, 8 frequency lines
    // and a closing empty line, so an added or dropped line fails here before any text check.
    const std::vector<std::string> l = Block(a);
    // 19 block lines, 8 frequency lines and the closing empty line.
    ASSERT_EQ(l.size(), 28u);
    EXPECT_EQ(l[0], "");
    EXPECT_EQ(l[1], "  YEAR:    1   Name of input (data) file used:" + tmp.File("case.INP"));
    EXPECT_EQ(l[2], "  **********");
    EXPECT_EQ(l[3], "  Season:  1   Duration:  6.0  months.");
    EXPECT_EQ(l[4], "");
    const char* labels[13][4] = {
        {"  It  = ", "    Is  = ", "    IaA = ", "    IaB = "}, {"  FfA = ", "    FfB = ", "    FfT = ", "    Io  = "},
        {"  JsA = ", "    JsB = ", "    EaU = ", nullptr},      {"  LrA = ", "    LrB = ", "    LrU = ", "    LrT = "},
        {"  RrA = ", "    RrB = ", "    RrU = ", "    RrT = "}, {"  Gd  = ", "    Ga  = ", "    Gb  = ", nullptr},
        {"  Gw  = ", "    Dw  = ", "    Zs  = ", nullptr},      {"  A   = ", "    B   = ", "    U   = ", nullptr},
        {"  Uc  = ", "    Kr   = ", nullptr, nullptr},          {"  CrA = ", "    CrB = ", "    CrU = ", "    Cr4 = "},
        {"  C0* = ", "    C1* = ", "    C2* = ", "    C3* = "}, {"  Cxf = ", "    Cxa = ", "    Cxb = ", "    Cqf = "},
        {"  Ci  = ", "    Cd  = ", "    Cw  = ", nullptr}};
    for (int line = 5; line <= 17; ++line) {
        const std::string& text = l[static_cast<std::size_t>(line)];
        int pairs = 0;
        // The count stops at the first nullptr, so the Uc/Kr row gives 2 pairs and the Ci/Cd/Cw
        // row gives 3.
        for (int k = 0; k < 4 && labels[line - 5][k]; ++k) ++pairs;
        if (line == 13) {
            // the rotation key: an 11-character label and a 3-column integer in columns 30 to 32
            EXPECT_EQ(text.size(), 32u) << text;
            EXPECT_EQ(text.substr(18, 11), "    Kr   = ");
            EXPECT_EQ(text.substr(29, 3), "  4");
            EXPECT_EQ(text.substr(0, 8), "  Uc  = ");
            continue;
        }
        // Each pair takes 20 columns, and the last value cell ends 2 columns short of the next
        // slot. So 3 pairs give 58 characters and 4 pairs give 78.
        EXPECT_EQ(text.size(), static_cast<std::size_t>(20 * pairs - 2)) << "line " << line << ": " << text;
        EXPECT_EQ(text.substr(0, 8), labels[line - 5][0]) << "line " << line;
        // Label k starts at 0-based offset 20k-22, that is 18 for pair 2, 38 for pair 3 and 58 for
        // pair 4.
        for (int k = 2; k <= pairs; ++k)
            EXPECT_EQ(text.substr(static_cast<std::size_t>(20 * k - 22), 10), labels[line - 5][k - 1])
                << "line " << line << " pair " << k;
        // each value cell in columns 20k-11 to 20k-2 is a number cell or the not-applicable cell
        for (int k = 1; k <= pairs; ++k) {
            // The value cell of pair k starts at 0-based offset 20k-12, for example 8 for pair 1
            // and 28 for pair 2. A number cell such as " 9.00E-001" has its 'E' at index 5.
            std::string cell = text.substr(static_cast<std::size_t>(20 * k - 12), 10);
            EXPECT_TRUE(cell == NA || cell.find('E') == 5) << "line " << line << " pair " << k << ": '" << cell << "'";
        }
    }
    EXPECT_EQ(l[18], " #");
    EXPECT_EQ(l[27], "");
}

// B at 0.0009 lies below the 0.001 presence limit, so its IaB and LrB cells print as not
// applicable. U is adjusted so that A + B + U stays 1.
TEST_F(ResultFileTest, FractionBelowOneThousandthIsAbsentAndExactlyOneThousandthPresent) {
    SeasonArgs a;
    a.A = 0.5;
    a.B = 0.0009;
    a.U = 0.4991;
    RunState.It = 0.9;
    RunState.Is = 0.7;
    RunState.LrB = 0.2;
    std::vector<std::string> l = Block(a);
    EXPECT_EQ(l[5], "  It  =  9.00E-001    Is  =  7.00E-001    IaA =  8.00E-001    IaB = " + NA);
    EXPECT_EQ(l[8].substr(18, 20), "    LrB = " + NA);

    // Writing the block also zeroes LrB of the absent B land, so Block changes RunState as well as
    // printing it.
    EXPECT_EQ(RunState.LrB, 0.0);  // an absent land use keeps no percolation
    a.B = 0.001;  // exactly 0.001 counts as present
    a.U = 0.499;
    RunState.LrB = 0.2;
    l = Block(a);
    EXPECT_EQ(l[5], "  It  =  9.00E-001    Is  =  7.00E-001    IaA =  8.00E-001    IaB =  6.00E-001");
    EXPECT_EQ(l[8].substr(18, 20), "    LrB =  2.00E-001");
}

// With the whole area unirrigated (U = 1, no field irrigation), the supply, efficiency and
// sufficiency cells are all not applicable. Io and EaU still print.
TEST_F(ResultFileTest, WholeAreaUnirrigated) {
    DataMod.Kd = 0;
    RunState.EaU = 0.45;
    RunState.Ci = 1.2;
    RunState.Cw = 3.0;
    SeasonArgs a;
    a.A = 0;
    a.B = 0;
    a.U = 1.0;
    a.IaA = 0;
    a.IaB = 0;
    std::vector<std::string> l = Block(a);
    EXPECT_EQ(l[5], "  It  = " + NA + "    Is  = " + NA + "    IaA = " + NA + "    IaB = " + NA);
    EXPECT_EQ(l[6], "  FfA = " + NA + "    FfB = " + NA + "    FfT = " + NA + "    Io  =  1.00E-001");
    EXPECT_EQ(l[7], "  JsA = " + NA + "    JsB = " + NA + "    EaU =  4.50E-001");
    // no irrigation water and no wells: Ci and Cw not applicable
    EXPECT_EQ(l[17], "  Ci  = " + NA + "    Cd  = " + NA + "    Cw  = " + NA);

    // wells pumping: Cw shows
    a.GwIrr = 0.001;
    // A well pumping of exactly 0.001 counts as present, so Cw shows.
    l = Block(a);
    EXPECT_EQ(l[17], "  Ci  = " + NA + "    Cd  = " + NA + "    Cw  =  3.00E+000");

    // drains with CwFlag and the whole area unirrigated: Cw shows too
    a.GwIrr = 0;
    // With drains and nothing irrigated, CwFlag alone decides Cw: 1 shows it and 0 hides it, while
    // Cd shows in both cases.
    DataMod.Kd = 1;
    RunState.CwFlag = 1;
    RunState.Cd = 2.0;
    l = Block(a);
    EXPECT_EQ(l[17], "  Ci  = " + NA + "    Cd  =  2.00E+000    Cw  =  3.00E+000");
    RunState.CwFlag = 0;
    l = Block(a);
    EXPECT_EQ(l[17], "  Ci  = " + NA + "    Cd  =  2.00E+000    Cw  = " + NA);
}

// Kd = 1 shows Gd, Ga, Gb, Cxa, Cxb and Cd and hides Cxf. Kd = 0 hides those and shows Cxf. Cqf
// and Ci show under either key.
TEST_F(ResultFileTest, DrainageKeyChoosesTransitionZoneCells) {
    RunState.Gd = 0.12;
    RunState.Ga = 0.1;
    RunState.Gb = 0.02;
    RunState.Cxf = 3.0;
    RunState.Cxa = 2.5;
    RunState.Cxb = 3.5;
    RunState.Cqf = 4.0;
    RunState.Cd = 3.1;
    RunState.Ci = 1.1;
    DataMod.Kd = 1;
    std::vector<std::string> l = Block();
    EXPECT_EQ(l[10], "  Gd  =  1.20E-001    Ga  =  1.00E-001    Gb  =  2.00E-002");
    EXPECT_EQ(l[16], "  Cxf = " + NA + "    Cxa =  2.50E+000    Cxb =  3.50E+000    Cqf =  4.00E+000");
    EXPECT_EQ(l[17], "  Ci  =  1.10E+000    Cd  =  3.10E+000    Cw  = " + NA);
    DataMod.Kd = 0;
    l = Block();
    EXPECT_EQ(l[10], "  Gd  = " + NA + "    Ga  = " + NA + "    Gb  = " + NA);
    EXPECT_EQ(l[16], "  Cxf =  3.00E+000    Cxa = " + NA + "    Cxb = " + NA + "    Cqf =  4.00E+000");
    EXPECT_EQ(l[17], "  Ci  =  1.10E+000    Cd  = " + NA + "    Cw  = " + NA);
}

TEST_F(ResultFileTest, PercolationNettedAgainstCapillaryRise) {
    RunState.LrA = 0.30;
    RunState.RrA = 0.05;
    RunState.LrB = 0.1;
    RunState.RrB = 0.1;  // equal: both 0
    RunState.LrU = 0.02;
    RunState.RrU = 0.07;
    SeasonArgs a;  // A 0.5, B 0.3, U 0.2
    std::vector<std::string> l = Block(a);
    EXPECT_EQ(l[8], "  LrA =  2.50E-001    LrB =  0.00E+000    LrU =  0.00E+000    LrT =  1.25E-001");
    EXPECT_EQ(l[9], "  RrA =  0.00E+000    RrB =  0.00E+000    RrU =  5.00E-002    RrT =  1.00E-002");
    EXPECT_DOUBLE_EQ(RunState.LrA, 0.25);
    EXPECT_EQ(RunState.RrA, 0.0);
    EXPECT_EQ(RunState.LrB, 0.0);
    EXPECT_EQ(RunState.RrB, 0.0);
    EXPECT_DOUBLE_EQ(RunState.RrU, 0.05);
    EXPECT_DOUBLE_EQ(RunState.LrT, 0.125);
    EXPECT_DOUBLE_EQ(RunState.RrT, 0.01);

    // an absent land use has neither
    RunState.LrB = 0.4;
    RunState.RrB = 0.0;
    a.B = 0.0005;
    a.U = 0.4995;
    // B at 0.0005 is absent, so LrB 0.4 is dropped to 0 instead of being netted against the zero
    // rise.
    Block(a);
    EXPECT_EQ(RunState.LrB, 0.0);
}

// A present land's salinity below 0.001 prints as 0 and is then zeroed in RunState. CrU is not
// applicable because Uc at 0.0005 is absent, and CrStar is left as it was.
TEST_F(ResultFileTest, SmallSalinitiesPrintAsZeroAndAreDropped) {
    DataMod.Kr = 0;
    RunState.Ac = 0.5;
    RunState.Bc = 0.3;
    RunState.Uc = 0.0005;
    RunState.CrA = 0.0004;
    RunState.CrB = 2.0;
    RunState.CrU = 0.0009;
    RunState.CrStar = 0.0005;
    std::vector<std::string> l = Block();
    // Uc is printed before it is dropped
    EXPECT_EQ(l[13], "  Uc  =  5.00E-004    Kr   =   0");
    EXPECT_EQ(l[14], "  CrA =  0.00E+000    CrB =  2.00E+000    CrU = " + NA + "    Cr4 = " + NA);
    EXPECT_EQ(RunState.CrA, 0.0);
    EXPECT_EQ(RunState.CrU, 0.0);
    EXPECT_EQ(RunState.Uc, 0.0);
    EXPECT_EQ(RunState.CrStar, 0.0005);  // the rest's salinity is kept
}

// Dw keeps its minus sign, and a negative zero Cqf prints without one. Zs below 0.001 is not
// applicable, while exactly 0.001 shows.
TEST_F(ResultFileTest, SignedAndZeroValues) {
    RunState.Dw = -0.1;
    RunState.Zs = 0.0009;
    RunState.Cqf = -0.0;
    std::vector<std::string> l = Block();
    EXPECT_EQ(l[11], "  Gw  =  0.00E+000    Dw  = -1.00E-001    Zs  = " + NA);
    EXPECT_EQ(l[16].substr(58), "    Cqf =  0.00E+000");
    RunState.Zs = 0.001;
    l = Block();
    EXPECT_EQ(l[11], "  Gw  =  0.00E+000    Dw  = -1.00E-001    Zs  =  1.00E-003");
}

// IaA + IaB = 0.0009 counts as no field irrigation. It and Is are then cleared in RunState and
// print as zeros, not as not applicable.
TEST_F(ResultFileTest, NoFieldIrrigationClearsSupply) {
    RunState.It = 0.3;
    RunState.Is = 0.2;
    SeasonArgs a;
    a.IaA = 0.0004;
    a.IaB = 0.0005;  // together below 0.001
    std::vector<std::string> l = Block(a);
    EXPECT_EQ(RunState.It, 0.0);
    EXPECT_EQ(RunState.Is, 0.0);
    EXPECT_EQ(l[5].substr(0, 38), "  It  =  0.00E+000    Is  =  0.00E+000");
}

// Uc shows only under keys 0, 1, 6, 7 and 10, while Kr prints as a 3-column integer under every
// key.
TEST_F(ResultFileTest, UcShownOnlyForKeysWithAPermanentFallowPart) {
    RunState.Uc = 0.2;
    for (int kr : {0, 1, 2, 3, 4, 5, 6, 7, 10}) {
        DataMod.Kr = static_cast<std::uint8_t>(kr);
        // Uc is set again on each pass because writing a block can change RunState.
        RunState.Uc = 0.2;
        std::vector<std::string> l = Block();
        const bool shown = kr == 0 || kr == 1 || kr == 6 || kr == 7 || kr == 10;
        EXPECT_EQ(l[13].substr(8, 10), shown ? " 2.00E-001" : NA) << "Kr " << kr;
        EXPECT_EQ(l[13].substr(29), IntField(kr, 3));
    }
}

// The first blocks of a run: year 0 shows the initial state.
TEST_F(ResultFileTest, YearZeroBlock) {
    DataMod.Ns = 2;
    RunState.StepNo = 0;
    RunState.Season = 2;
    RunState.Dw = 1.5;
    SeasonArgs a;
    a.A = 0.4;
    a.B = 0.4;
    a.U = 0.2;
    a.IaA = 0.8;
    a.IaB = 0.5;
    a.Lc = 0.05;
    a.GuIrr = 0.1;
    a.Fw = 0.5;
    a.GwIrr = 0.2;
    a.Ts = 7.5;
    // For step 0, It comes from the arguments as IaA·A + Lc + IaB·B + GuIrr + Fw·U = 0.32 + 0.05 +
    // 0.2 + 0.1 + 0.1 = 0.77. The block shows a duration of 0.0.
    std::vector<std::string> l = Block(a);
    EXPECT_EQ(l[1].substr(0, 12), "  YEAR:    0");
    EXPECT_EQ(l[3], "  Season:  2   Duration:  0.0  months.");
    // It = 0.8*0.4 + 0.05 + 0.5*0.4 + 0.1 + 0.5*0.2
    EXPECT_DOUBLE_EQ(RunState.It, 0.77);
    EXPECT_EQ(l[5].substr(0, 18), "  It  =  7.70E-001");
    EXPECT_EQ(l[11], "  Gw  =  2.00E-001    Dw  =  1.50E+000    Zs  = " + NA);
    // the frequency file takes the season's real duration
    const std::vector<std::string> f = FrqLines();
    EXPECT_EQ(f[0], " \"Season:   2\" -  Duration:  \"  7.5  months\"");
}

// A run in one go with two seasons and three years numbers its blocks 0,0,1,1,2,2,3,3.
TEST_F(ResultFileTest, YearsAndSeasonsOfARunInOneGo) {
    DataMod.Ns = 2;
    // The files are opened once and closed after the loop, so all eight blocks land in one result
    // file.
    OpenFiles();
    std::vector<std::pair<int, int>> stepSeason;
    for (int season = 1; season <= 2; ++season) stepSeason.push_back({0, season});
    // The season alternates 1, 2, and the year is step divided by Ns, rounded up. Steps 1 to 6
    // thus give years 1, 1, 2, 2, 3, 3 after the two step-0 blocks of year 0.
    for (int step = 1; step <= 6; ++step) stepSeason.push_back({step, (step - 1) % 2 + 1});
    for (auto [step, season] : stepSeason) {
        RunState.StepNo = step;
        RunState.Season = season;
        SeasonArgs a;
        Write(a);
    }
    const std::vector<std::string> l = Close();
    std::vector<std::string> years, seasons;
    for (const std::string& line : l) {
        if (line.rfind("  YEAR: ", 0) == 0) years.push_back(line.substr(8, 4));
        if (line.rfind("  Season:", 0) == 0) seasons.push_back(line.substr(9, 3));
    }
    EXPECT_EQ(years, (std::vector<std::string>{"   0", "   0", "   1", "   1", "   2", "   2", "   3", "   3"}));
    EXPECT_EQ(seasons, (std::vector<std::string>{"  1", "  2", "  1", "  2", "  1", "  2", "  1", "  2"}));
    // A run in one go leaves the year counter at 0.
    EXPECT_EQ(ModelCounters.YearsDone(), 0);  // only a series counts its years
}

// The comma applies to the value cells and to the frequency file's duration, while the result
// block's Duration line keeps a point.
TEST_F(ResultFileTest, CommaSeparatorInValueCellsButPointInDuration) {
    SetDecimalSeparator(',');
    RunState.Dw = -0.1;
    SeasonArgs a;
    a.Ts = 4.5;
    std::vector<std::string> l = Block(a);
    EXPECT_EQ(l[3], "  Season:  1   Duration:  4.5  months.");
    EXPECT_EQ(l[11], "  Gw  =  0,00E+000    Dw  = -1,00E-001    Zs  = " + NA);
    EXPECT_EQ(l[12], "  A   =  5,00E-001    B   =  3,00E-001    U   =  2,00E-001");
    const std::vector<std::string> f = FrqLines();
    EXPECT_EQ(f[1], " \"Season:   1\" -  Duration:  \"  4,5  months\"");
}

// Every LF must follow a CR and every CR must precede an LF, and the file must end with CRLF.
TEST_F(ResultFileTest, LinesEndWithCrLf) {
    Block();
    const std::string bytes = tmp.Read("case.res");
    ASSERT_FALSE(bytes.empty());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            EXPECT_TRUE(i > 0 && bytes[i - 1] == '\r') << "offset " << i;
        }
        if (bytes[i] == '\r') {
            EXPECT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "offset " << i;
        }
    }
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
}

}  // namespace
