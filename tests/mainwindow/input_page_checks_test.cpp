// Field checks of the input page when a field is left: the text typed, the
// message expected and the text the field holds afterwards, under both
// decimal separators of the system.
#include <functional>
#include <vector>

#include "mainwindow/input_page_fields.h"
#include "platform/core/errors.h"
#include "platform/qt/handler_guard.h"
#include "tests/mainwindow/input_page_fixture.h"

namespace {

// Which field a case types into and which exit handler it runs; FieldOf and Leave map each value
// to both.
enum class Check { CaMax, CbMax, A, B, PGw };

// system is the system decimal separator set before typing, typed is the field's text, and after
// is the text the field holds once it has been left.
struct RealCase {
    Check check;
    char system;
    const char* typed;
    const char* message;  // "" = none
    const char* after;
};

// A number is accepted with either separator and rewritten with the system's one, as "7,5" under
// '.' giving "7.5". A rejected salinity leaves "8". A fraction above 1 becomes "1" and a negative
// one "0". Any other failed fraction or pumping text leaves "0".
const RealCase kRealCases[] = {
    // The maximum salinities.
    {Check::CaMax, '.', "7,5", "", "7.5"},
    {Check::CaMax, '.', "8.50", "", "8.5"},
    {Check::CaMax, '.', "1e3", "", "1000"},
    {Check::CaMax, '.', "0", "", "0"},
    {Check::CaMax, '.', "-2", "The maximum salinity cannot be negative", "8"},
    {Check::CaMax, '.', "x", "x is not a valid real", "8"},
    {Check::CaMax, '.', "", " is not a valid real", "8"},
    {Check::CaMax, '.', "nan", "nan is not a valid real", "8"},
    {Check::CaMax, '.', "inf", "inf is not a valid real", "8"},
    {Check::CaMax, '.', "1.5abc", "1.5abc is not a valid real", "8"},
    {Check::CaMax, '.', "1,5.2", "1,5.2 is not a valid real", "8"},
    {Check::CbMax, '.', "9,5", "", "9.5"},
    {Check::CbMax, '.', "-0.5", "The maximum salinity cannot be negative", "8"},
    {Check::CbMax, '.', "abc", "abc is not a valid real", "8"},
    {Check::CaMax, ',', "7.5", "", "7,5"},
    {Check::CaMax, ',', "7,5", "", "7,5"},
    {Check::CaMax, ',', "-2,5", "The maximum salinity cannot be negative", "8"},
    {Check::CbMax, ',', "x", "x is not a valid real", "8"},
    // The irrigated area fractions.
    {Check::A, '.', "0,5", "", "0.5"},
    {Check::A, '.', "0.50", "", "0.5"},
    {Check::A, '.', "1", "", "1"},
    {Check::A, '.', "0", "", "0"},
    {Check::A, '.', "1.2", "The irrigated area fraction cannot be greater than unity", "1"},
    {Check::A, '.', "-0.1", "The irrigated area fraction cannot be negative", "0"},
    {Check::A, '.', "abc", "abc is not a valid real", "0"},
    {Check::B, '.', "1.0000001", "The irrigated area fraction cannot be greater than unity", "1"},
    {Check::B, '.', "-1", "The irrigated area fraction cannot be negative", "0"},
    {Check::B, '.', "0.3 0", "0.3 0 is not a valid real", "0"},
    {Check::A, ',', "0.5", "", "0,5"},
    {Check::A, ',', "1,2", "The irrigated area fraction cannot be greater than unity", "1"},
    {Check::B, ',', "abc", "abc is not a valid real", "0"},
    // Pumping from wells.
    {Check::PGw, '.', "0,002", "", "0.002"},
    {Check::PGw, '.', "0", "", "0"},
    {Check::PGw, '.', "-1", "The Pumping from wells cannot be negative", "0"},
    {Check::PGw, '.', "x", "x is not a valid real", "0"},
    {Check::PGw, ',', "0.25", "", "0,25"},
    {Check::PGw, ',', "-0,1", "The Pumping from wells cannot be negative", "0"},
};

class InputPageRealChecks : public InputPageTest {
protected:
    // Every case runs with two seasons in the data set; the B case uses season 2.
    void SetUp() override {
        InputPageTest::SetUp();
        DataMod.Ns = 2;
    }
    // The switch returns for every enumerator, so nullptr comes back only for a value outside the
    // enum.
    QLineEdit* FieldOf(Check c) {
        switch (c) {
            case Check::CaMax: return form->Edit2_3;
            case Check::CbMax: return form->Edit2_4;
            case Check::A: return A(1);
            case Check::B: return B(2);
            case Check::PGw: return PGw(1);
        }
        return nullptr;
    }
    // A and B share EditIrrAreaExit; the handler is given the field that was left.
    void Leave(Check c, QLineEdit* f) {
        switch (c) {
            case Check::CaMax: form->CAmaxExit(f); break;
            case Check::CbMax: form->EditCBmaxExit(f); break;
            case Check::A:
            case Check::B: form->EditIrrAreaExit(f); break;
            case Check::PGw: form->EditPumpingExit(f); break;
        }
    }
};

// Messages are cleared per case, so the comparison counts only the message of this one exit.
TEST_F(InputPageRealChecks, MessageAndTextAfterLeavingTheField) {
    for (const RealCase& c : kRealCases) {
        SCOPED_TRACE(std::string("typed '") + c.typed + "' with system separator '" + c.system + "'");
        UseSeparator(c.system);
        services.messages.clear();
        QLineEdit* f = FieldOf(c.check);
        Type(f, c.typed);
        Leave(c.check, f);
        std::vector<std::string> expected;
        // An empty message in the table means no message is expected at all.
        if (*c.message != '\0') expected.push_back(c.message);
        EXPECT_EQ(services.messages, expected);
        EXPECT_EQ(Text(f), c.after);
        // Whatever happened, the system's separator is in force afterwards.
        EXPECT_EQ(DecimalSeparator(), c.system);
    }
}

// The separator in force is '.' while the system's is ','. A failed read must restore the system's
// separator, not the one it found.
TEST_F(InputPageRealChecks, AnUnreadableTextPutsTheSystemSeparatorBack) {
    UseSeparator(',');
    SetDecimalSeparator('.');  // left behind by something else
    Type(form->Edit2_3, "abc");
    form->CAmaxExit(form->Edit2_3);
    EXPECT_EQ(DecimalSeparator(), ',');
}

// "1.2" is stored as 1.0, its value after the check. "0,25" is read although the separator is '.'.
TEST_F(InputPageRealChecks, AreaFractionsAreStoredByTheRulesAfterTheCheck) {
    Type(A(1), "1.2");
    Type(B(1), "0,25");
    form->EditIrrAreaExit(A(1));
    form->EditIrrAreaExit(B(1));
    EXPECT_EQ(DataMod.A[1], 1.0);
    EXPECT_EQ(DataMod.B[1], 0.25);
    // A negative value is replaced and the rules run as well.
    Type(A(2), "-0.5");
    form->EditIrrAreaExit(A(2));
    EXPECT_EQ(DataMod.A[2], 0.0);
    // With A[2] at 0 after the check, the rules disable the IaA field of season 2.
    EXPECT_FALSE(Enabled(form->GridEdits[7][3]));  // IaA 2
}

// Only a text that reads as a positive number runs the rules. "0." reads as zero and the other
// texts are unreadable; none of them throws, shows a message or changes the separator.
TEST_F(InputPageRealChecks, PumpingChangeAppliesTheRulesOnlyForAPositiveNumber) {
    // Start from pumping 0: FPw 1 disabled by the rules.
    Type(PGw(1), "0");
    form->ApplyInputRules();
    ASSERT_FALSE(Enabled(FPw(1)));
    Type(PGw(1), "0,002");  // the change handler runs through setText
    EXPECT_TRUE(Enabled(FPw(1)));
    EXPECT_EQ(DecimalSeparator(), '.');
    form->EditPumpingChange(PGw(1));
    EXPECT_TRUE(Enabled(FPw(1)));
    // Half-typed or empty texts are ignored, without a message.
    Type(PGw(1), "0");
    form->ApplyInputRules();
    for (const char* t : {"", "-", "0.", "abc"}) {
        Type(PGw(1), t);
        EXPECT_NO_THROW(form->EditPumpingChange(PGw(1)));
        EXPECT_FALSE(Enabled(FPw(1))) << t;
    }
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(DecimalSeparator(), '.');
}

// Ns is the season count chosen on the page, which sets the allowed range.
struct DurationCase {
    int Ns;
    const char* typed;
    const char* message;
    const char* after;
};

// The upper bound is 12 minus (Ns − 1): Ns 2 allows 11, 3 allows 10, 4 allows 9. With one season
// only 12 is allowed. A rejected number is replaced by 12 divided by Ns, giving 6, 4, 3 or 12.
// Spaces, a plus sign and leading zeros are accepted and rewritten. A text that is not an integer
// becomes "0".
const DurationCase kDurationCases[] = {
    {2, "6", "", "6"},
    {2, " 7 ", "", "7"},
    {2, "+5", "", "5"},
    {2, "1", "", "1"},
    {2, "11", "", "11"},
    {2, "12", "The duration of the season ranges from 1 to 11", "6"},
    {2, "0", "The duration of the season ranges from 1 to 11", "6"},
    {2, "-3", "The duration of the season ranges from 1 to 11", "6"},
    {3, "10", "", "10"},
    {3, "11", "The duration of the season ranges from 1 to 10", "4"},
    {4, "0", "The duration of the season ranges from 1 to 9", "3"},
    {4, "9", "", "9"},
    {1, "6", "The duration of the season must be 12", "12"},
    {1, "12", "", "12"},
    {1, "012", "", "12"},
    {2, "6.5", "6.5 is not a valid integer", "0"},
    {2, "6,5", "6,5 is not a valid integer", "0"},
    {2, "abc", "abc is not a valid integer", "0"},
    {2, "", " is not a valid integer", "0"},
    {2, "99999999999", "99999999999 is not a valid integer", "0"},
};

// Each duration case is run under both system separators.
TEST_F(InputPageTest, SeasonDurationCheck) {
    for (char system : {'.', ','}) {
        UseSeparator(system);
        for (const DurationCase& c : kDurationCases) {
            SCOPED_TRACE(std::string("Ns ") + char('0' + c.Ns) + ", typed '" + c.typed + "'");
            // The check follows the page's season count, also when the data
            // set's Ns holds the time frame of an output group (here 4 or 1).
            SelectKey(form->Combo2, c.Ns - 1);
            // DataMod.Ns is set to a count other than the page's, so a passing case shows the
            // check reads the combo.
            DataMod.Ns = static_cast<std::uint8_t>(c.Ns == 4 ? 1 : 4);
            services.messages.clear();
            Type(Ts(1), c.typed);
            form->EditSeasonDurationExit(Ts(1));
            std::vector<std::string> expected;
            if (*c.message != '\0') expected.push_back(c.message);
            EXPECT_EQ(services.messages, expected);
            EXPECT_EQ(Text(Ts(1)), c.after);
            EXPECT_EQ(DecimalSeparator(), system);
        }
    }
}

// 150 is capped to 99 with a message. " 25" is stored as 25 and its text left as typed.
TEST_F(InputPageTest, NumberOfYearsCheck) {
    DataMod.Ny = 10;
    Type(form->Edit2_1, "150");
    form->EditNrOfYearsExit(form->Edit2_1);
    EXPECT_EQ(services.messages,
              std::vector<std::string>{"The number of years (Ny) for calculations must be less than 100"});
    EXPECT_EQ(Text(form->Edit2_1), "99");
    EXPECT_EQ(DataMod.Ny, 99);

    services.messages.clear();
    Type(form->Edit2_1, "99");
    form->EditNrOfYearsExit(form->Edit2_1);
    EXPECT_EQ(DataMod.Ny, 99);
    Type(form->Edit2_1, " 25");
    form->EditNrOfYearsExit(form->Edit2_1);
    EXPECT_EQ(DataMod.Ny, 25);
    EXPECT_EQ(Text(form->Edit2_1), " 25");  // not rewritten
    EXPECT_TRUE(services.messages.empty());

    // No handling of its own: the error's text in the guard's box, Ny unchanged.
    for (const char* bad : {"abc", "2.5", "256", "-1"}) {
        services.messages.clear();
        Type(form->Edit2_1, bad);
        Guard([&] { form->EditNrOfYearsExit(form->Edit2_1); });
        ASSERT_EQ(services.messages.size(), 1u) << bad;
        EXPECT_EQ(DataMod.Ny, 25) << bad;
        EXPECT_EQ(Text(form->Edit2_1), bad);
    }
    // The field still holds "-1" from the last pass of the loop, so this shows that text raises
    // RangeError.
    EXPECT_THROW(form->EditNrOfYearsExit(form->Edit2_1), RangeError);
    Type(form->Edit2_1, "abc");
    try {
        form->EditNrOfYearsExit(form->Edit2_1);
        ADD_FAILURE() << "no error";
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "'abc' is not a valid integer value");
    }
}

// StringToFloat reads with the current separator and then with the other one. Either way the
// current separator is in force afterwards.
TEST_F(InputPageTest, StringToFloatRetriesWithTheOtherSeparatorAndPutsItsOwnBack) {
    struct Case {
        char current;
        const char* text;
        bool ok;
        double value;
    };
    // NaN, infinity, hexadecimal, empty and trailing-garbage texts fail with both separators
    // tried. Leading and trailing spaces and an exponent are accepted.
    const Case cases[] = {
        {'.', "2.5", true, 2.5},   {'.', "2,5", true, 2.5},   {',', "2,5", true, 2.5},
        {',', "2.5", true, 2.5},   {'.', "-1E-3", true, -1e-3}, {'.', " 3 ", true, 3},
        {'.', "2.5.1", false, 0},  {',', "1,5abc", false, 0}, {'.', "nan", false, 0},
        {'.', "inf", false, 0},    {'.', "", false, 0},       {'.', "0x10", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SetDecimalSeparator(c.current);
        if (c.ok) {
            EXPECT_EQ(form->StringToFloat(c.text), c.value);
        } else {
            try {
                form->StringToFloat(c.text);
                ADD_FAILURE() << "read as a number";
            } catch (const ConversionError& e) {
                // A failure is reported as a ConversionError naming the text in quotes.
                EXPECT_EQ(std::string(e.what()), std::string("'") + c.text + "' is not a valid floating point value");
            }
        }
        // The separator is checked after successes and failures alike.
        EXPECT_EQ(DecimalSeparator(), c.current);
    }
}

}  // namespace
