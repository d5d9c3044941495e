// Moving the data set onto the input page and back: the fill rules of an
// absent land use, the unirrigated fraction handed to the model, what
// showing enables and marks "-1", the failures of collecting, and round
// trips of example input files through the page.
#include <filesystem>
#include <string>
#include <vector>

#include "mainwindow/input_page_fill.h"
#include "model/run_state.h"
#include "platform/core/errors.h"
#include "tests/mainwindow/input_page_fixture.h"
#include "tests/support/temp_folder.h"

namespace {

struct FillCase {
    double A, B;
    double inA, inB, inU;     // EpA, EpB, EpU (and FsA, FsB, FsU) before
    double outA, outB, outU;  // after
};

// Values 1, 2, 3 stand for the A, B and U land's own values.
const FillCase kFillCases[] = {
    {0.4, 0.6, 1, 2, 3, 1, 2, 2},  // U exactly 0 at extended precision: U takes B's
    {0.3, 0.7, 1, 2, 3, 1, 2, 3},  // U is 5.6e-17, not 0: nothing filled
    {0.5, 0.5, 1, 2, 3, 1, 2, 1},  // U = 0, a tie of A and B goes to A
    {0.0, 0.5, 1, 2, 3, 2, 2, 3},  // A absent, B = U = 0.5: the tie goes to B
    {0.0, 0.4, 1, 2, 3, 3, 2, 3},  // A absent, U larger
    {0.7, 0.0, 1, 2, 3, 1, 1, 3},  // B absent, A larger
    {0.2, 0.0, 1, 2, 3, 1, 3, 3},  // B absent, U larger
    {0.0, 0.0, 1, 2, 3, 3, 3, 3},  // only U: both from U
    {1.0, 0.0, 1, 2, 3, 1, 1, 1},  // only A
    {0.0, 1.0, 1, 2, 3, 2, 2, 2},  // only B: A takes B's, then U takes B's
    {0.6, 0.4, 1, 2, 3, 1, 2, 1},
};

TEST(InputPageFill, EvaporationAndStorageEfficiencyOfAnAbsentLandUse) {
    for (const FillCase& c : kFillCases) {
        SCOPED_TRACE(testing::Message() << "A " << c.A << " B " << c.B);
        TDataMod d;
        d.A[2] = c.A;
        d.B[2] = c.B;
        d.EpA[2] = d.FsA[2] = c.inA;
        d.EpB[2] = d.FsB[2] = c.inB;
        d.EpU[2] = d.FsU[2] = c.inU;
        const double U = static_cast<double>(UnirrigatedFraction(c.A, c.B));
        FillEvaporation(d, 2, U);
        FillStorageEfficiency(d, 2, U);
        EXPECT_EQ(d.EpA[2], c.outA);
        EXPECT_EQ(d.EpB[2], c.outB);
        EXPECT_EQ(d.EpU[2], c.outU);
        EXPECT_EQ(d.FsA[2], c.outA);
        EXPECT_EQ(d.FsB[2], c.outB);
        EXPECT_EQ(d.FsU[2], c.outU);
    }
}

TEST(InputPageFill, TheUnirrigatedFractionAtExtendedPrecision) {
    EXPECT_EQ(UnirrigatedFraction(0.4, 0.6), 0.0L);
    EXPECT_NE(UnirrigatedFraction(0.3, 0.7), 0.0L);
    EXPECT_GT(UnirrigatedFraction(0.3, 0.7), 5e-17L);
    EXPECT_LT(UnirrigatedFraction(0.3, 0.7), 6e-17L);
}

TEST(InputPageFill, InitialRootZoneSalinitiesOfSeasonOne) {
    struct Case {
        double A, B;
        double CA0, CB0, CU0;  // after, from 1, 2, 3
    };
    const Case cases[] = {
        {0.0, 0.2, 2, 2, 3},  // A absent takes B's although U is larger
        {0.0, 0.0, 3, 3, 3},
        {0.7, 0.0, 1, 1, 3},
        {0.4, 0.6, 1, 2, 2},
        {0.3, 0.7, 1, 2, 3},
        {0.5, 0.5, 1, 2, 1},
        {1.0, 0.0, 1, 1, 1},
        {0.0, 1.0, 2, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "A " << c.A << " B " << c.B);
        TDataMod d;
        d.A[1] = c.A;
        d.B[1] = c.B;
        d.A[2] = 0;  // other seasons play no part
        d.B[2] = 0;
        d.CA0 = 1;
        d.CB0 = 2;
        d.CU0 = 3;
        FillInitialSalinities(d);
        EXPECT_EQ(d.CA0, c.CA0);
        EXPECT_EQ(d.CB0, c.CB0);
        EXPECT_EQ(d.CU0, c.CU0);
    }
}

// A data set of the page's starting values with its own keys.
void PlainDataSet(TDataMod& d, int Ns, int Kd) {
    d.Area = 100;
    d.Ns = static_cast<std::uint8_t>(Ns);
    d.Kd = static_cast<std::uint8_t>(Kd);
    d.Kf = 0;
    d.Kr = 4;
    d.Krf = 0;
    d.Ny = 10;
    d.Ky = 0;
    d.CAmax = d.CBmax = 8;
    for (int s = 1; s <= 4; ++s) {
        d.Ts[s] = 12.0 / Ns;
        d.A[s] = 0.4;
        d.B[s] = 0.3;
        d.EpA[s] = 0.5;
        d.EpB[s] = 0.6;
        d.EpU[s] = 0.7;
        d.FsA[s] = 0.8;
        d.FsB[s] = 0.85;
        d.FsU[s] = 0.9;
        d.Gw[s] = 0.1;
        d.Fw[s] = 0.5;
        d.Frd[s] = 0.2;
        d.Gu[s] = 0.01;
    }
    d.Dr = 1;
    d.Ptr = d.Ptx = d.Ptq = 0.5;
    d.Dx = 2;
    d.Dq = 3;
    d.CA0 = 2;
    d.CB0 = 3;
    d.CU0 = 4;
    d.Dd = 1.2;
    d.QH1 = 0.002;
    d.QH2 = 0.001;
    d.Cxa0 = 1.5;
    d.Cxb0 = 2.5;
}

TEST_F(InputPageTest, TheUnirrigatedFractionGoesToTheModelAndTheFillsFollowIt) {
    PlainDataSet(DataMod, 2, 1);
    DataMod.A[1] = 0.4;
    DataMod.B[1] = 0.6;
    DataMod.A[2] = 0.3;
    DataMod.B[2] = 0.7;
    form->ShowInputData();
    UInput[1] = UInput[2] = -9;
    form->CollectInputData();
    EXPECT_EQ(UInput[1], 0.0);
    EXPECT_EQ(UInput[2], static_cast<double>(1.0L - 0.3 - 0.7));
    EXPECT_GT(UInput[2], 0.0);
    EXPECT_EQ(DataMod.EpU[1], 0.6);   // from B (0.4 < 0.6)
    EXPECT_EQ(DataMod.FsU[1], 0.85);
    EXPECT_EQ(DataMod.EpU[2], 0.7);   // typed value kept
    EXPECT_EQ(DataMod.FsU[2], 0.9);
    EXPECT_EQ(DataMod.CU0, 3);        // season 1 has no U: from CB0
}

TEST_F(InputPageTest, ShowingMarksTheSeasonsThatDoNotApply) {
    PlainDataSet(DataMod, 2, 1);
    DataMod.A[1] = 0;
    // Without pumping, so that no PGw text written by showing runs the rules.
    DataMod.Gw[1] = DataMod.Gw[2] = 0;
    form->ShowInputData();
    for (int row = 1; row <= 4; ++row) {
        for (int s = 3; s <= 4; ++s) {
            EXPECT_FALSE(Enabled(form->SeasonEdits[row][s]));
            EXPECT_FALSE(Enabled(form->SeasonLabels[row][s]));
            EXPECT_EQ(Text(form->SeasonEdits[row][s]), "-1");
        }
    }
    for (int L : {4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15}) {
        for (int c = 5; c <= 8; ++c) {
            EXPECT_FALSE(Enabled(form->GridEdits[L][c]));
            EXPECT_EQ(Text(form->GridEdits[L][c]), "-1");
        }
        EXPECT_EQ(form->GridEdits[L][4]->isEnabled(), L != 15);  // FPw 2 without pumping
    }
    // An exactly absent A disables its rice key, storage efficiency and surface drainage.
    EXPECT_FALSE(Enabled(form->GridEdits[5][1]));
    EXPECT_FALSE(Enabled(form->GridEdits[10][1]));
    EXPECT_FALSE(Enabled(form->GridEdits[14][1]));
    EXPECT_TRUE(Enabled(form->GridEdits[7][1]));
    EXPECT_EQ(Text(A(1)), "0");
    EXPECT_EQ(Text(FPw(2)), "-1");
    EXPECT_EQ(Text(Ts(1)), "6");
    EXPECT_EQ(Text(form->Edit20_2), "0.002");
    EXPECT_EQ(form->Combo2->currentIndex(), 1);
    EXPECT_EQ(form->Combo5->currentIndex(), 4);

    // Collecting stores the -1 of FPw 2; seasons 3 and 4 are never read.
    DataMod.Ts[3] = 77;
    DataMod.A[4] = 0.77;
    DataMod.Fw[4] = 0.77;
    form->CollectInputData();
    EXPECT_EQ(DataMod.Fw[2], -1.0);
    EXPECT_EQ(DataMod.Ts[3], 77);
    EXPECT_EQ(DataMod.A[4], 0.77);
    EXPECT_EQ(DataMod.Fw[4], 0.77);
}

TEST_F(InputPageTest, ShowingWithoutDrainsAndCollectingKeepsTheDrainageValues) {
    PlainDataSet(DataMod, 3, 0);
    for (int s = 1; s <= 4; ++s) DataMod.Gw[s] = 0;
    Type(form->Edit20_1, "5");
    form->ShowInputData();
    for (int s = 1; s <= 4; ++s) {
        EXPECT_FALSE(Enabled(SDu(s)));
        EXPECT_EQ(Text(SDu(s)), "-1");
        EXPECT_EQ(Text(Frd(s)), "-1");
    }
    EXPECT_EQ(Text(form->Edit20_1), "5");  // until the rules clear it
    form->ApplyInputRules();
    EXPECT_EQ(Text(form->Edit20_1), "0");
    EXPECT_EQ(Text(SDu(2)), "0");
    EXPECT_EQ(Text(SDu(4)), "-1");
    form->CollectInputData();
    EXPECT_EQ(DataMod.Kd, 0);
    EXPECT_EQ(DataMod.Dd, 1.2);
    EXPECT_EQ(DataMod.QH1, 0.002);
    EXPECT_EQ(DataMod.Gu[1], 0.01);
    EXPECT_EQ(DataMod.Frd[2], 0.2);
    EXPECT_EQ(DataMod.Cxb0, 2.5);
}

TEST_F(InputPageTest, APumpingValueWrittenByShowingRunsTheRulesPartWay) {
    PlainDataSet(DataMod, 2, 0);
    DataMod.Gw[1] = 0.1;
    Type(form->Edit20_1, "5");
    form->ShowInputData();
    // The PGw 1 text ran the rules at once: the drains' fields are cleared.
    EXPECT_EQ(Text(form->Edit20_1), "0");
    EXPECT_FALSE(Enabled(form->Edit20_1));
}

TEST_F(InputPageTest, NumbersAreShownWithTheSeparatorInForce) {
    UseSeparator(',');
    PlainDataSet(DataMod, 2, 1);
    DataMod.CAmax = 8.5;
    DataMod.QH1 = 0.00001;
    DataMod.QH2 = 0.000001;
    form->ShowInputData();
    EXPECT_EQ(Text(A(1)), "0,4");
    EXPECT_EQ(Text(form->Edit2_3), "8,5");
    EXPECT_EQ(Text(form->Edit20_2), "0,00001");
    EXPECT_EQ(Text(form->Edit20_3), "1E-6");
    EXPECT_EQ(Text(form->Edit2_1), "10");
    form->CollectInputData();
    EXPECT_EQ(DataMod.CAmax, 8.5);
    EXPECT_EQ(DataMod.QH2, 0.000001);
    // A point typed on a comma system is read all the same.
    Type(form->Edit2_4, "9.5");
    form->CollectInputData();
    EXPECT_EQ(DataMod.CBmax, 9.5);
    EXPECT_EQ(DecimalSeparator(), ',');
}

TEST_F(InputPageTest, TheStartingPageCollectsItsStartingValues) {
    DataMod.Ns = 2;
    form->CollectInputData();
    EXPECT_EQ(DataMod.Area, 100);
    EXPECT_EQ(DataMod.Ns, 2);
    EXPECT_EQ(DataMod.Kd, 1);
    EXPECT_EQ(DataMod.Kf, 0);
    EXPECT_EQ(DataMod.Kr, 4);
    EXPECT_EQ(DataMod.Krf, 1);
    EXPECT_EQ(DataMod.Ny, 10);
    EXPECT_EQ(DataMod.Ky, 0);
    EXPECT_EQ(DataMod.Ts[1], 6);
    EXPECT_EQ(DataMod.A[2], 0.4);
    EXPECT_EQ(DataMod.B[2], 0.3);
    EXPECT_EQ(DataMod.FsU[1], 0.8);
    EXPECT_EQ(DataMod.Ptq, 0.5);
    EXPECT_EQ(DataMod.Flq, 0.9);
    EXPECT_EQ(DataMod.Cic, 0.5);
    EXPECT_EQ(DataMod.Dc, 2);
    EXPECT_EQ(DataMod.Dd, 1.2);
    EXPECT_EQ(DataMod.QH2, 0.001);
    EXPECT_EQ(DataMod.Cxb0, 1);
    // A and B present, U 0.3: nothing to fill, EpA..EpU as typed (0).
    EXPECT_EQ(DataMod.EpU[1], 0);
    EXPECT_EQ(UInput[1], static_cast<double>(1.0L - 0.4 - 0.3));
}

TEST_F(InputPageTest, CollectingEndsAtTheFirstFieldThatIsNoNumber) {
    PlainDataSet(DataMod, 2, 1);
    form->ShowInputData();
    UInput[1] = UInput[2] = -9;
    Type(form->GridEdits[7][4], "x");  // EpA 2
    DataMod.EpU[1] = 42;
    DataMod.Dr = 42;
    try {
        form->CollectInputData();
        ADD_FAILURE() << "collected";
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "'x' is not a valid floating point value");
    }
    EXPECT_EQ(DataMod.IaA[2], 0);       // read before it
    EXPECT_NE(UInput[1], -9);           // season 1 done
    EXPECT_EQ(UInput[2], -9);           // season 2 not
    EXPECT_EQ(DataMod.EpU[1], 42);      // line 9 not reached
    EXPECT_EQ(DataMod.Dr, 42);
    EXPECT_EQ(DecimalSeparator(), '.');
}

TEST_F(InputPageTest, CollectingRefusesAnUnreadableNumberOfYearsAndAComboWithoutItem) {
    PlainDataSet(DataMod, 2, 1);
    form->ShowInputData();
    Type(form->Edit2_1, "1.5");
    EXPECT_THROW(form->CollectInputData(), ConversionError);
    Type(form->Edit2_1, "256");
    EXPECT_THROW(form->CollectInputData(), RangeError);
    Type(form->Edit2_1, "255");
    EXPECT_NO_THROW(form->CollectInputData());
    EXPECT_EQ(DataMod.Ny, 255);

    // Keys outside their combos (a malformed file) leave no selection, and
    // collecting then never stores a key of -1.
    for (auto key : {&TDataMod::Kd, &TDataMod::Kf, &TDataMod::Kr, &TDataMod::Krf, &TDataMod::Ky}) {
        PlainDataSet(DataMod, 2, 1);
        DataMod.*key = 10;
        form->ShowInputData();
        DataMod.*key = 3;
        EXPECT_THROW(form->CollectInputData(), RangeError);
        EXPECT_EQ(DataMod.*key, 3);
    }
    PlainDataSet(DataMod, 2, 1);
    form->ShowInputData();
    form->Combo2->setCurrentIndex(-1);
    EXPECT_THROW(form->CollectInputData(), RangeError);
    EXPECT_EQ(DataMod.Ns, 2);
}

TEST_F(InputPageTest, ShowingAMalformedNumberOfSeasons) {
    PlainDataSet(DataMod, 2, 1);
    DataMod.Ns = 0;
    form->ShowInputData();
    EXPECT_EQ(form->Combo2->currentIndex(), -1);
    for (int s = 1; s <= 4; ++s) {
        EXPECT_FALSE(Enabled(Ts(s)));
        EXPECT_EQ(Text(Ts(s)), "-1");
        EXPECT_EQ(Text(A(s)), "-1");
    }
    DataMod.Ns = 5;
    EXPECT_THROW(form->ShowInputData(), RangeError);
}

// --- round trips of the example files ---

void ExpectSameDataSet(const TDataMod& a, const TDataMod& b) {
#define KORVANE_SAME(f) EXPECT_EQ(a.f, b.f) << #f
    KORVANE_SAME(Area); KORVANE_SAME(Ns); KORVANE_SAME(Kd); KORVANE_SAME(Kf); KORVANE_SAME(Kr);
    KORVANE_SAME(Krf); KORVANE_SAME(Ny); KORVANE_SAME(Ky); KORVANE_SAME(CAmax); KORVANE_SAME(CBmax);
    KORVANE_SAME(Dr); KORVANE_SAME(Ptr); KORVANE_SAME(Dx); KORVANE_SAME(Ptx); KORVANE_SAME(Dq);
    KORVANE_SAME(Ptq); KORVANE_SAME(Per); KORVANE_SAME(Flr); KORVANE_SAME(Pex); KORVANE_SAME(Flx);
    KORVANE_SAME(Peq); KORVANE_SAME(Flq); KORVANE_SAME(Cx0); KORVANE_SAME(Cq0); KORVANE_SAME(Cic);
    KORVANE_SAME(Ch); KORVANE_SAME(Cp); KORVANE_SAME(CA0); KORVANE_SAME(CB0); KORVANE_SAME(CU0);
    KORVANE_SAME(Dw0); KORVANE_SAME(Dc); KORVANE_SAME(Dd); KORVANE_SAME(QH1); KORVANE_SAME(QH2);
    KORVANE_SAME(Cxa0); KORVANE_SAME(Cxb0);
#undef KORVANE_SAME
    const SeasonArray TDataMod::*seasonal[] = {
        &TDataMod::Ts, &TDataMod::A, &TDataMod::B, &TDataMod::RcA, &TDataMod::RcB, &TDataMod::Lc,
        &TDataMod::Io, &TDataMod::IaA, &TDataMod::EpA, &TDataMod::IaB, &TDataMod::EpB, &TDataMod::Pp,
        &TDataMod::EpU, &TDataMod::FsA, &TDataMod::FsB, &TDataMod::FsU, &TDataMod::Gi, &TDataMod::Go,
        &TDataMod::SiU, &TDataMod::SoU, &TDataMod::SoA, &TDataMod::SoB, &TDataMod::Gw, &TDataMod::Fw,
        &TDataMod::Gu, &TDataMod::Frd};
    for (auto f : seasonal) {
        for (int s = 1; s <= a.Ns; ++s) EXPECT_EQ((a.*f)[s], (b.*f)[s]) << "season " << s;
    }
}

TEST_F(InputPageTest, ExampleFilesShownAndCollectedGiveTheSameDataSetAndFile) {
    const std::string folder = std::string(KORVANE_SOURCE_DIR) + "/examples";
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".inp") files.push_back(entry.path().string());
    }
    ASSERT_FALSE(files.empty());
    TempFolder temp;
    for (char system : {'.', ','}) {
        UseSeparator(system);
        for (const std::string& file : files) {
            SCOPED_TRACE(file + " with separator " + system);
            DataMod = TDataMod{};
            DataMod.FileName = file;
            ASSERT_TRUE(DataMod.ReadInputFile());
            // What collecting must give back: the fills of absent land uses,
            // and -1 for the well-water fraction of a season without pumping.
            TDataMod expected = DataMod;
            for (int s = 1; s <= expected.Ns; ++s) {
                const double U = static_cast<double>(UnirrigatedFraction(expected.A[s], expected.B[s]));
                FillEvaporation(expected, s, U);
                FillStorageEfficiency(expected, s, U);
                if (expected.Gw[s] < 0.001L) expected.Fw[s] = -1;
            }
            FillInitialSalinities(expected);
            if (expected.Kf == 0) form->HideResponseInputs();
            else form->ShowResponseInputs();
            form->ShowInputData();
            form->ApplyInputRules();
            form->CollectInputData();
            ExpectSameDataSet(DataMod, expected);
            EXPECT_EQ(DecimalSeparator(), system);

            ASSERT_TRUE(expected.WriteInputFile(temp.File("expected.inp")));
            ASSERT_TRUE(DataMod.WriteInputFile(temp.File("collected.inp")));
            EXPECT_EQ(temp.Read("collected.inp"), temp.Read("expected.inp"));
            // A second pass through the page changes nothing more.
            form->ShowInputData();
            form->ApplyInputRules();
            form->CollectInputData();
            ASSERT_TRUE(DataMod.WriteInputFile(temp.File("again.inp")));
            EXPECT_EQ(temp.Read("again.inp"), temp.Read("collected.inp"));
        }
    }
}

}  // namespace
