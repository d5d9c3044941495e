// The input rules: which fields are enabled at the thresholds of 0.001 and
// 0.999, under the farmers' responses (Kf), the drainage key (Kd), pumping
// (PGw) and the lock of a year-by-year series.
#include <string>
#include <utility>
#include <vector>

#include "mainwindow/input_page_fields.h"
#include "platform/core/errors.h"
#include "tests/mainwindow/input_page_fixture.h"
#include "tests/support/series_state_probe.h"

namespace {

// Fixture for the rule tests: it builds on the input page fixture and narrows the data set to two
// seasons with the farmers' responses off, so seasons 3 and 4 always lie beyond Ns unless a test
// changes Ns.
class InputRulesTest : public InputPageTest {
protected:
    // The base SetUp must run first so that the form and DataMod exist before Ns and Kf are set;
    // tests that need Kf = 1 set it themselves.
    void SetUp() override {
        InputPageTest::SetUp();
        DataMod.Ns = 2;
        DataMod.Kf = 0;
    }
    // Each season owns two grid columns, 2s-1 and 2s; for s = 2 these are columns 3 and 4. Group A
    // takes the first column of rows 5, 10 and 14 and both columns of row 7.
    std::vector<QWidget*> GroupA(int s) {
        auto& g = form->GridEdits;
        return {g[5][2 * s - 1], g[7][2 * s - 1], g[7][2 * s], g[10][2 * s - 1], g[14][2 * s - 1]};
    }
    // Mirrors GroupA with the second column of rows 5, 10 and 14 and both columns of row 8.
    std::vector<QWidget*> GroupB(int s) {
        auto& g = form->GridEdits;
        return {g[5][2 * s], g[8][2 * s - 1], g[8][2 * s], g[10][2 * s], g[14][2 * s]};
    }
    // Group U mixes grid fields (row 9's second column and both columns of row 13) with row 2 of
    // the season fields, so one flag is checked across both field sets.
    std::vector<QWidget*> GroupU(int s) {
        auto& g = form->GridEdits;
        return {g[9][2 * s], g[13][2 * s - 1], g[13][2 * s], form->SeasonEdits[2][s]};
    }
    // Every field of the group, and each field's caption, in the state expected.
    static void ExpectGroup(const std::vector<QWidget*>& group, bool enabled) {
        // The field's object name goes into each failure message, so a failing table row points at
        // the exact field and not only at the group.
        for (QWidget* f : group) {
            EXPECT_EQ(f->isEnabled(), enabled) << f->objectName().toStdString();
            EXPECT_EQ(CaptionOf(f)->isEnabled(), enabled) << f->objectName().toStdString();
        }
    }
    // The fractions are typed as text into the fields rather than stored in DataMod, because the
    // rules read the page and not the data set.
    void Fractions(int s, const char* a, const char* b) {
        Type(A(s), a);
        Type(B(s), b);
    }
};

// One row of the threshold table: Kf, the texts typed as season 1's A and B, then the expected
// state of the three groups and of Edit19_1, Edit19_2 and Edit19_3.
struct ThresholdCase {
    int Kf;
    const char* A;
    const char* B;
    bool groupA, groupB, groupU, Ca0, Cb0, Cu0;
};

// A and B are each tested at 0.001 and A + B at 0.999. For example, 0.5 + 0.4995 = 0.9995 reaches
// 0.999, so the U group and Cu0 go off. The Kf = 1 row shows that responses keep the U group on
// while Cu0 still follows the sum.
const ThresholdCase kThresholdCases[] = {
    {0, "0.001", "0.3", true, true, true, true, true, true},    // 0.001 itself is present
    {0, "0.0009", "0.3", false, true, true, false, true, true},
    {0, "9E-4", "0.001", false, true, true, false, true, true},
    {0, "0.3", "0.0009", true, false, true, true, false, true},
    {0, "0", "0", false, false, true, false, false, true},
    {0, "0.6", "0.4", true, true, false, true, true, false},    // A + B = 1: no U land
    {1, "0.6", "0.4", true, true, true, true, true, false},     // responses on: U stays; Cu0 does not
    {0, "0.5", "0.49", true, true, true, true, true, true},
    {0, "0.5", "0.499", true, true, true, true, true, true},    // just below 0.999 at extended precision
    {0, "0.5", "0.4995", true, true, false, true, true, false},
    {0, "1", "0", true, false, false, true, false, false},
    {0, "0", "1", false, true, false, false, true, false},
    {0, "0,5", "0,2", true, true, true, true, true, true},      // the other separator
};

TEST_F(InputRulesTest, FieldStatesAtTheThresholds) {
    for (const ThresholdCase& c : kThresholdCases) {
        // The char arithmetic only spells a one-digit Kf, which holds for the table's values of 0
        // and 1.
        SCOPED_TRACE(std::string("Kf ") + char('0' + c.Kf) + ", A " + c.A + ", B " + c.B);
        DataMod.Kf = static_cast<std::uint8_t>(c.Kf);
        Fractions(1, c.A, c.B);
        // Season 2 stays at 0.2 and 0.2 in every row, so its groups must stay enabled whatever
        // season 1 does; this shows the seasons are judged apart.
        Fractions(2, "0.2", "0.2");
        form->ApplyInputRules();
        ExpectGroup(GroupA(1), c.groupA);
        ExpectGroup(GroupB(1), c.groupB);
        ExpectGroup(GroupU(1), c.groupU);
        EXPECT_EQ(Enabled(form->Edit19_1), c.Ca0);
        EXPECT_EQ(Enabled(form->Edit19_2), c.Cb0);
        EXPECT_EQ(Enabled(form->Edit19_3), c.Cu0);
        // Season 2 follows its own fractions.
        ExpectGroup(GroupA(2), true);
        ExpectGroup(GroupU(2), true);
        // Even after the row typed with a comma, the separator in force is still '.', so running
        // the rules leaves the process separator as it found it.
        EXPECT_EQ(DecimalSeparator(), '.');
    }
}

// With Ns = 2, seasons 3 and 4 carry the sentinels 0.77 and 0.11. After the rules run, only
// seasons 1 and 2 hold the typed values, and the fields of the higher seasons stay at "-1" and
// disabled.
TEST_F(InputRulesTest, OnlySeasonsOneToNsAreStored) {
    for (int s = 1; s <= 4; ++s) {
        DataMod.A[s] = 0.77;
        DataMod.B[s] = 0.11;
    }
    Fractions(1, "0.1", "0.2");
    Fractions(2, "0.3", "0.4");
    form->ApplyInputRules();
    // Exact equality holds because the text "0.1" parses to the same double as the literal 0.1.
    EXPECT_EQ(DataMod.A[1], 0.1);
    EXPECT_EQ(DataMod.B[1], 0.2);
    EXPECT_EQ(DataMod.A[2], 0.3);
    EXPECT_EQ(DataMod.B[2], 0.4);
    for (int s = 3; s <= 4; ++s) {
        EXPECT_EQ(DataMod.A[s], 0.77);
        EXPECT_EQ(DataMod.B[s], 0.11);
        EXPECT_EQ(Text(A(s)), "-1");
        EXPECT_FALSE(Enabled(A(s)));
    }
}

// Judging by the cases, CAmax and CBmax (Edit2_3, Edit2_4) are shown together when Kf is on and
// the sum of A or of B over the seasons reaches 0.001. Two seasons of 4E-4 each sum to 8E-4, so
// they stay hidden.
TEST_F(InputRulesTest, MaximumSalinitiesFollowTheSumsOverTheSeasons) {
    struct Case {
        int Kf;
        const char *A1, *A2, *B1, *B2;
        bool shown;
    };
    const Case cases[] = {
        {1, "6E-4", "6E-4", "0", "0", true},   // each season absent, the sum 1.2E-3 present
        {1, "4E-4", "4E-4", "4E-4", "4E-4", false},
        {1, "0", "0", "0", "0.0011", true},
        // The sum is the double 0.001, which lies above the extended 0.001.
        {1, "0.0005", "0.0005", "0", "0", true},
        {0, "0.5", "0.5", "0.3", "0.3", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Kf " << c.Kf << " A " << c.A1 << " " << c.A2 << " B " << c.B1 << " "
                                        << c.B2);
        DataMod.Kf = static_cast<std::uint8_t>(c.Kf);
        // The show routine runs again on each pass so that Combo6 starts from its state; the test
        // then checks that the rules leave that combo alone.
        form->ShowResponseInputs();
        Fractions(1, c.A1, c.B1);
        Fractions(2, c.A2, c.B2);
        form->ApplyInputRules();
        EXPECT_EQ(Shown(form->Edit2_3), c.shown);
        EXPECT_EQ(Shown(form->Label2_3), c.shown);
        EXPECT_EQ(Shown(form->Edit2_4), c.shown);
        EXPECT_EQ(Shown(form->Label2_4), c.shown);
        // The Krf combo keeps what the show routine gave it.
        EXPECT_TRUE(Shown(form->Combo6));
        EXPECT_TRUE(Shown(form->Label1_6));
    }
    // After HideResponseInputs with Kf = 1 and A = 0.5, the rules still show the maximum
    // salinities but do not bring back Combo6, which keeps its state from the hide routine.
    DataMod.Kf = 1;
    form->HideResponseInputs();
    Fractions(1, "0.5", "0.3");
    form->ApplyInputRules();
    EXPECT_TRUE(Shown(form->Edit2_3));
    EXPECT_FALSE(Shown(form->Combo6));
}

// Combo3 index 0 means no drains. The fixed drainage fields and the SDu and Frd fields of seasons
// 1 to Ns are disabled and set to "0", while seasons beyond Ns keep "-1".
TEST_F(InputRulesTest, DrainageFieldsFollowTheKdCombo) {
    QLineEdit* fixed[] = {form->Edit20_1, form->Edit20_2, form->Edit20_3, form->Edit21_1, form->Edit21_2};
    form->Combo3->setCurrentIndex(0);
    form->ApplyInputRules();
    for (QLineEdit* f : fixed) {
        EXPECT_FALSE(Enabled(f));
        EXPECT_FALSE(Enabled(CaptionOf(f)));
        EXPECT_EQ(Text(f), "0");
    }
    for (int s = 1; s <= 2; ++s) {
        EXPECT_FALSE(Enabled(SDu(s)));
        EXPECT_EQ(Text(SDu(s)), "0");
        EXPECT_EQ(Text(Frd(s)), "0");
    }
    EXPECT_EQ(Text(SDu(3)), "-1");  // seasons beyond Ns keep their mark
    EXPECT_EQ(Text(Frd(4)), "-1");
    EXPECT_TRUE(Enabled(form->Edit18_1));  // SCtr: a single-layer transition zone

    // Choosing drains re-enables the fields but leaves their text at "0"; the rules do not restore
    // earlier values.
    form->Combo3->setCurrentIndex(1);
    form->ApplyInputRules();
    for (QLineEdit* f : fixed) {
        EXPECT_TRUE(Enabled(f));
        EXPECT_EQ(Text(f), "0");
    }
    for (int s = 1; s <= 2; ++s) {
        EXPECT_TRUE(Enabled(SDu(s)));
        EXPECT_TRUE(Enabled(Frd(s)));
    }
    EXPECT_FALSE(Enabled(SDu(3)));
    EXPECT_FALSE(Enabled(form->Edit18_1));
    EXPECT_FALSE(Enabled(form->Label18_1));

    form->Combo3->setCurrentIndex(-1);  // nothing selected counts as "no"
    form->ApplyInputRules();
    EXPECT_TRUE(Enabled(form->Edit18_1));
    EXPECT_FALSE(Enabled(form->Edit20_1));
}

// FPw is disabled whenever PGw is below 0.001, and "-1" counts the same way. Its text 0.4 is kept
// in both states, so disabling never clears it.
TEST_F(InputRulesTest, WellWaterFractionFollowsThePumping) {
    Type(FPw(1), "0.4");
    for (const char* pumping : {"0", "0.0009", "-1"}) {
        Type(PGw(1), pumping);
        form->ApplyInputRules();
        EXPECT_FALSE(Enabled(FPw(1))) << pumping;
        EXPECT_FALSE(Enabled(form->GridLabels[15][2])) << pumping;
        EXPECT_EQ(Text(FPw(1)), "0.4");
    }
    for (const char* pumping : {"0.001", "0.002", "0,5"}) {
        Type(PGw(1), pumping);
        form->ApplyInputRules();
        EXPECT_TRUE(Enabled(FPw(1))) << pumping;
        EXPECT_EQ(Text(FPw(1)), "0.4");
    }
}

// While a year-by-year series is past its first year, the initial-state fields and their captions
// are disabled under both Kd values. Fields outside the lock still follow their own rules;
// Edit20_1, for instance, is enabled only with drains.
TEST_F(InputRulesTest, ASeriesLocksTheInitialStateWhateverTheOtherRulesSay) {
    std::vector<QWidget*> locked{form->Combo2,   form->Edit16_1, form->Edit16_2, form->Edit16_3, form->Edit16_4,
                                 form->Edit16_5, form->Edit16_6, form->Edit18_1, form->Edit18_2, form->Edit19_1,
                                 form->Edit19_2, form->Edit19_3, form->Edit19_4, form->Edit21_1, form->Edit21_2};
    std::vector<QWidget*> open{form->Edit19_5, form->Edit17_1, form->Edit17_2, form->Edit17_3, form->Edit17_4,
                               form->Edit17_5, form->Edit17_6, form->Edit18_3, form->Edit18_4, form->Edit18_5,
                               form->Edit20_1};
    // A series that has computed its first year.
    TSeriesStateProbe::SetAnnualMode(true);
    TSeriesStateProbe::SetAnnualStep(2);
    for (int kd : {0, 1}) {
        form->Combo3->setCurrentIndex(kd);
        Fractions(1, "0.3", "0.3");
        form->ApplyInputRules();
        for (QWidget* f : locked) {
            EXPECT_FALSE(Enabled(f)) << f->objectName().toStdString();
            EXPECT_FALSE(Enabled(CaptionOf(f))) << f->objectName().toStdString();
        }
        for (QWidget* f : open) {
            if (f == form->Edit20_1) EXPECT_EQ(Enabled(f), kd == 1);
            else EXPECT_TRUE(Enabled(f)) << f->objectName().toStdString();
        }
    }
    // The series over, or one whose first year has not been computed (its
    // run declined or refused by the input check): the rules unlock.
    for (const auto& [mode, step] : {std::pair{false, 2}, std::pair{true, 1}}) {
        TSeriesStateProbe::SetAnnualMode(mode);
        TSeriesStateProbe::SetAnnualStep(step);
        form->Combo3->setCurrentIndex(1);
        form->ApplyInputRules();
        // With drains chosen, Edit18_1 stays disabled after the unlock because the drainage rule
        // still turns it off.
        for (QWidget* f : locked) {
            if (f == form->Edit18_1) EXPECT_FALSE(Enabled(f));  // SCtr goes with drains
            else EXPECT_TRUE(Enabled(f)) << f->objectName().toStdString() << " step " << step;
        }
    }
}

// The setup exercises the clearing rules: Kd 0 clears the drainage texts, A + B = 0.9995 in season
// 1 turns U off, and PGw 2 = 0 disables FPw 2. The second run must find nothing left to change.
TEST_F(InputRulesTest, RunningTheRulesTwiceGivesTheSamePage) {
    DataMod.Kf = 0;
    Fractions(1, "0", "0.9995");
    Fractions(2, "0.5", "0.2");
    Type(PGw(2), "0");
    form->Combo3->setCurrentIndex(0);
    form->ApplyInputRules();
    auto state = [&] {
        std::vector<std::string> s;
        // The snapshot records each child widget's name, its enabled and hidden state, and the
        // text of each line edit. The two snapshots are compared element by element over the same
        // widget tree.
        for (QWidget* w : form->ScrollBoxContent->findChildren<QWidget*>()) {
            s.push_back(w->objectName().toStdString() + (w->isEnabled() ? "+" : "-") + (w->isHidden() ? "h" : "v"));
            if (auto* e = qobject_cast<QLineEdit*>(w)) s.push_back(Text(e));
        }
        return s;
    };
    const auto first = state();
    form->ApplyInputRules();
    EXPECT_EQ(state(), first);
}

// The rules work through the page in order and stop at the first text that cannot be read. Season
// 1 has already been stored and its groups set, and Edit20_1's "0" shows the drainage step also
// ran first.
TEST_F(InputRulesTest, AnUnreadableFractionEndsTheRulesAtThatField) {
    form->Combo3->setCurrentIndex(0);
    Fractions(1, "0", "0.3");
    Type(A(2), "x");
    // The 0.55 sentinel shows that DataMod.A[2] is not written before the throw.
    DataMod.A[2] = 0.55;
    EXPECT_THROW(form->ApplyInputRules(), ConversionError);
    EXPECT_EQ(DataMod.A[1], 0.0);           // season 1 done
    ExpectGroup(GroupA(1), false);
    EXPECT_EQ(DataMod.A[2], 0.55);          // not reached
    EXPECT_EQ(Text(form->Edit20_1), "0");   // step 2 done
    // The separator is back at '.' even though ApplyInputRules left by an exception.
    EXPECT_EQ(DecimalSeparator(), '.');
}

}  // namespace
