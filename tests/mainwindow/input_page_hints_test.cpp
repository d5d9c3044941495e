// Hints of the input page: the texts as the program words them, their cut
// into the two explanation lines at exactly 70 characters, and which field
// and caption carries which hint.
#include <string>

#include <QTextDocument>

#include "mainwindow/input_page_hints.h"
#include "platform/core/errors.h"
#include "tests/mainwindow/input_page_fixture.h"

namespace {

// Each hint of at most 70 characters goes whole into the second line and leaves the first empty; a
// longer one puts its first 70 characters in the first line and all the rest in the second.
TEST(InputPageHints, SplitAtExactlySeventyCharacters) {
    const std::string seventy(70, 'x');
    struct Case {
        std::string hint;
        bool twoLines;
        std::string first;
        std::string second;
    };
    // 141 characters give 70 and 71: the second line is never cut again, however long. The last
    // case has 73 characters and is cut after the 70th, at "w", whatever the text around it.
    const Case cases[] = {
        {"", false, "", ""},
        {"Area in ha", false, "", "Area in ha"},
        {std::string(69, 'a'), false, "", std::string(69, 'a')},
        {seventy, false, "", seventy},
        {seventy + "y", true, seventy, "y"},
        {seventy + "yz", true, seventy, "yz"},
        {std::string(140, 'b') + "c", true, std::string(70, 'b'), std::string(70, 'b') + "c"},
        // Cut inside a word when the text says so: not at a blank.
        {std::string(68, 'a') + " word", true, std::string(68, 'a') + " w", "ord"},
    };
    for (const Case& c : cases) {
        // The hint itself names the failing case in the test output.
        SCOPED_TRACE(c.hint);
        const HintLines lines = SplitHint(c.hint);
        EXPECT_EQ(lines.twoLines, c.twoLines);
        EXPECT_EQ(lines.first, c.first);
        EXPECT_EQ(lines.second, c.second);
    }
}

// Each text carries a run of blanks that fills the first line out to exactly 70 characters. The
// fixed cut then lands between two words, and the second line starts with a word.
TEST(InputPageHints, TheBlanksInsideTheTextsPlaceTheCutBetweenWords) {
    struct Case {
        std::string hint;
        std::string first;
        std::string second;
    };
    const Case cases[] = {
        {SeasonHint(SeasonHintKind::PLc, 2),
         "Percolation losses from the irrigation canal system in season 2       ", "(m3/season per m2 total area)"},
        {SeasonHint(SeasonHintKind::RcA, 1),
         "Whether in season 1 area A is under a sumberged rice crop (paddy):    ", "1 = Yes,  0 = No"},
        {SeasonHint(SeasonHintKind::SoA, 4),
         "Surface drainage from the type A land  in season 4                    ",
         "(m3/season per m2 area under group A crops)"},
        {DesignedFieldHint("Edit18_1").hint,
         "Initial salt concentation of the water in the transition zone when    ", "saturated (dS/m)"},
        {DesignedFieldHint("Edit20_3").hint,
         "Ratio of drain discharge and squared height of the water table above  ",
         "drain level (m/day per m2)"},
    };
    for (const Case& c : cases) {
        // Every text here is longer than 70 characters, so each one must give two lines.
        const HintLines lines = SplitHint(c.hint);
        EXPECT_TRUE(lines.twoLines);
        EXPECT_EQ(lines.first, c.first);
        EXPECT_EQ(lines.second, c.second);
    }
}

// SeasonHint writes the given season's number into the text, in the symbol too, as with SDu2.
TEST(InputPageHints, SeasonHintsNameTheSeason) {
    EXPECT_EQ(SeasonHint(SeasonHintKind::Ts, 3), "Duration of season 3 in months, integer");
    EXPECT_EQ(SeasonHint(SeasonHintKind::SDu, 2),
              "Subsurface drainage water used for irrigation in season 2  (m3/season per m2 total area),  SDu2 < Gd");
    EXPECT_EQ(SeasonHint(SeasonHintKind::FPw, 1),
              "Fraction of water pumped by wells from the aquifer during season 1    used for irrigation "
              "(m3/season per m2 total area, 0 <= Fw <= 1");
    EXPECT_EQ(SeasonHint(SeasonHintKind::FsB, 4),
              "Storage efficiency of rain and irrigation water in the root zone of   the type B land under group B "
              "crops, during season 4,  0 < FsA < 1");
    // Only seasons 1 to 4 are accepted; 0 and 5 throw RangeError.
    EXPECT_THROW(SeasonHint(SeasonHintKind::Ts, 0), RangeError);
    EXPECT_THROW(SeasonHint(SeasonHintKind::Ts, 5), RangeError);
}

// A designed field has two texts: the hint for the explanation lines and the caption's tooltip.
// The tooltip is usually the hint with its runs of blanks made single, as Edit16_2 shows.
TEST(InputPageHints, DesignedCaptionsCarryTheHintWithSingleBlanksUnlessTheirOwn) {
    EXPECT_EQ(DesignedFieldHint("Edit16_2").captionTip, "Total porosity root zone (m/m), 0<Ptr<1");
    EXPECT_EQ(DesignedFieldHint("Edit16_2").hint, "Total porosity root zone (m/m),  0<Ptr<1");
    EXPECT_EQ(DesignedFieldHint("Combo2").captionTip, "Nr of seasons per year");
    EXPECT_EQ(DesignedFieldHint("Combo5").hint, "Index for rotation type, see \"Kr Help\"");
    // A designed field can have no caption tip at all.
    EXPECT_EQ(DesignedFieldHint("Combo6").captionTip, "");
    EXPECT_EQ(DesignedFieldHint("Edit2_4").captionTip,
              "Maximum salinty of land under irrigated crops B in ECe (electrical conductivity iof extract of "
              "saturated pase in dS/m)");
    // Two fields may share one hint.
    EXPECT_EQ(DesignedFieldHint("Edit19_2").hint, DesignedFieldHint("Edit19_1").hint);
    EXPECT_THROW(DesignedFieldHint("Edit22_1"), RangeError);
    // Lines 20 and 21 carry the field's own hint on the caption, blanks and all.
    EXPECT_EQ(DesignedFieldHint("Edit20_2").captionTip, DesignedFieldHint("Edit20_2").hint);
    EXPECT_EQ(DesignedFieldHint("Edit21_1").captionTip, DesignedFieldHint("Edit21_1").hint);
    // SingleSpaced turns each run of blanks into one blank and leaves single blanks as they are.
    EXPECT_EQ(SingleSpaced("a  b   c d"), "a b c d");
}

// In each of the four seasons the fields carry the full season hint as their tooltip. Each caption
// checked here carries the same tooltip as its field.
TEST_F(InputPageTest, EveryFieldCarriesItsHintAndCaptionsOfTheGridTheSame) {
    for (int s = 1; s <= 4; ++s) {
        EXPECT_EQ(Ts(s)->toolTip().toStdString(), SeasonHint(SeasonHintKind::Ts, s));
        EXPECT_EQ(form->SeasonLabels[1][s]->toolTip(), Ts(s)->toolTip());
        EXPECT_EQ(FsU(s)->toolTip().toStdString(), SeasonHint(SeasonHintKind::FsU, s));
        EXPECT_EQ(SDu(s)->toolTip().toStdString(), SeasonHint(SeasonHintKind::SDu, s));
        EXPECT_EQ(Frd(s)->toolTip().toStdString(), SeasonHint(SeasonHintKind::Frd, s));
        EXPECT_EQ(form->GridEdits[9][2 * s]->toolTip().toStdString(), SeasonHint(SeasonHintKind::EpU, s));
        EXPECT_EQ(form->GridLabels[9][2 * s]->toolTip(), form->GridEdits[9][2 * s]->toolTip());
        EXPECT_EQ(form->GridEdits[12][2 * s - 1]->toolTip().toStdString(), SeasonHint(SeasonHintKind::GWi, s));
    }
    // The designed fields and the fixed area carry fixed tooltips; a caption with no caption tip
    // carries none.
    EXPECT_EQ(form->Edit1_1->toolTip(), "Area in ha");
    EXPECT_EQ(form->Label1_3->toolTip(), "Presence of a subsurface drainage system: 1=yes, 0=no");
    EXPECT_TRUE(form->Label1_6->toolTip().isEmpty());
    EXPECT_EQ(form->Title1_Edit->toolTip(), "The title also appears in the graphics");
    EXPECT_EQ(form->Title2_Edit->toolTip(), "This title also appears in the graphics");
    EXPECT_EQ(form->ExplainEdit2->toolTip(), "Explains the symbol indicated");
    EXPECT_EQ(form->WaitMemo->toolTip(), "Follows the progress");
    EXPECT_EQ(form->Filesave_Button->toolTip(), "Save the data into a datafile and run the program with these");
}

TEST_F(InputPageTest, EnteringAFieldShowsItsHintInOneOrTwoLines) {
    // Before any field is entered, only the second line shows, and it holds the prompt.
    EXPECT_FALSE(Shown(form->ExplainEdit1));
    EXPECT_EQ(Text(form->ExplainEdit2), "Click in a data field to see the explanation");
    form->EditEnter(form->GridEdits[7][3]);  // IaA 2
    EXPECT_TRUE(Shown(form->ExplainEdit1));
    EXPECT_EQ(Text(form->ExplainEdit1).size(), 70u);
    EXPECT_EQ(Text(form->ExplainEdit1) + Text(form->ExplainEdit2), SeasonHint(SeasonHintKind::IaA, 2));
    // A hint of 70 characters or fewer hides the first line again.
    form->ComboEnter(form->Combo4);  // 67 characters
    EXPECT_FALSE(Shown(form->ExplainEdit1));
    EXPECT_EQ(Text(form->ExplainEdit2), "Farmers responses to waterlogging and salinity are allowed: no/yes.");
    // The cut at 70 takes no heed of blanks, so the second line here begins with one.
    form->ComboEnter(form->Combo3);
    EXPECT_TRUE(Shown(form->ExplainEdit1));
    EXPECT_EQ(Text(form->ExplainEdit1), "Presence of a subsurface drainage system: no/yes. On change from no to");
    EXPECT_EQ(Text(form->ExplainEdit2), " yes, check lines 20 & 21");
}

TEST_F(InputPageTest, EveryHintIsShownAsPlainText) {
    // A tooltip that looked like markup would lose its "<" signs ("0 <= A <= 1").
    int count = 0;
    // Every widget of the tab that has a tooltip is checked, captions and buttons included.
    for (QWidget* w : form->Input_TabSheet->findChildren<QWidget*>()) {
        if (w->toolTip().isEmpty()) continue;
        ++count;
        // Qt reads a tooltip as markup when this check says it might be.
        EXPECT_FALSE(Qt::mightBeRichText(w->toolTip())) << w->toolTip().toStdString();
    }
    // The count makes sure the loop found the page's tooltips at all, rather than passing on an
    // empty list.
    EXPECT_GT(count, 200);
}

}  // namespace
