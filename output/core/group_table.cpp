/*
 * Turns the group in hand into the lines the Output page shows and a group file stores. A key
 * table gives each group's titles, heading, shown columns and file facts, and a category table
 * maps the page's categories to keys. BuildGroupTable finds the key and sets SeriesPresent from
 * the columns that hold a value above 0. GroupTableLines then builds one row per season block from
 * GroupRowLabel and GroupCell. The module's Lines and group fields are set from that table, so
 * GroupFileName must already name the result file, since the source line is made from it.
 */
#include "output/core/group_table.h"

#include "output/core/group_in_hand.h"
#include "platform/core/decimal_separator.h"
#include "platform/core/errors.h"
#include "platform/core/number_text.h"

namespace {

// Cells are 10 characters wide, the fixed columns the reader expects after the 14-character label;
// both marks below keep that width.
constexpr int kCellWidth = 10;
// A number text keeps at least one blank before it, so two cells never touch.
constexpr int kNumberWidth = kCellWidth - 1;
constexpr const char* kHyphenCell = "   -      ";
constexpr const char* kNotAvailableCell = "  n.a.    ";

// The one-column keys Zs, EaU, Dw and Kr are copied to column 6 or 5 for the graph. Dw and Kr
// always print numbers, even negative ones. A and FfA carry a factor of 100.
const GroupKeyInfo kKeys[] = {
    // Files written before the group had its C3* column hold seven.
    {"CrA", "Soil salinities of the root zone CrA (irr. A crops), CrB (irr. B crops),",
     "CrU (not irr.), Cr4 (full rotation) and outside (C*) in dS/m, see symbols",
     " Year Season    CrA       CrB       CrU       Cr4       C0*       C1*       C2*       C3*", 1, 8, false, 8,
     0, 1, 7},
    {"Cxf", "Salinity of the trans. zone (Cxf, Cxa, Cxb), aquifer (Cqf), (mixed) irrigation",
     "water (Ci), drainage (Cd) and well water (Cw) EC in dS/m, see symbols list",
     " Year Season    Cxf       Cxa       Cxb       Cqf       Ci        Cd        Cw", 1, 7, false, 7, 0, 1, 0},
    {"Zs", "Salt storage above the soil surface (Zs) in m.dS/m per season",
     "only when the water table is above the surface, see symbols list", " Year Season    Zs", 6, 6, false, 1, 6, 1, 0},
    {"Gd", "Drain (Gd, Ga, Gb) and well (Gw) discharge in m/season",
     "Ga and Gb are drainage flows above and below drain level, see symbols list",
     " Year Season    Gd        Ga        Gb        Gw ", 1, 4, false, 4, 0, 1, 0},
    {"Dw", "Depth of the water table Dw in m",
     "When the watertable is below soil surface the depth is given as a negative value", " Year Season     Dw", 5,
     5, true, 1, 5, 1, 0},
    {"LrA", "Water percolating down to the water table in A land (LrA), B land (RrB),",
     "unirrigated U land (LrU), and total area average (Lr) in m/season, see symbols list",
     " Year Season    LrA       LrB       LrU       Lr", 1, 4, false, 4, 0, 1, 0},
    {"RrA", "Capillary rise up from the water table in A land (RrA), B land (RrB),",
     "unirrigated U land (RrU) and total area average (Rr) in m/season, see symbols list",
     " Year Season    RrA       RrB       RrU       Rr", 1, 4, false, 4, 0, 1, 0},
    {"It", "Amounts of irrigation water (m/season), It = total, Is = net, Io = bypass,",
     "IaA and IaB are field applications to land under A and B crops, see symbols",
     " Year Season     It        Is        Io       IaA       IaB", 1, 5, false, 5, 0, 1, 0},
    {"FfA", "Irrigation efficiency in A (FfA) and B land (FfB) and total (Fft)",
     "sufficiency in A (JsA) and B land (JsB), fractions, see symbols list",
     " Year Season    FfA       FfB       Fft       JsA       JsB", 1, 5, false, 5, 0, 100, 0},
    {"EaU", "Actual evaporation from unirrigated land  EaU in m/season,", "see symbols list",
     " Year Season    EaU", 6, 6, false, 1, 6, 1, 0},
    {"A", "Area fraction of irrigated A land, B land,  un-irrigated land (U), and",
     "permanently fallow land (Uc), see symbols list", " Year Season     A         B         U        Uc", 1, 4,
     false, 4, 0, 100, 0},
    {"Kr", "Crop rotation index (Kr), this may change when the Kf key for",
     "farmers responses is set to 1, see symbols list", " Year Season      Kr", 5, 5, true, 1, 5, 1, 0},
};

// Reached only through GroupCategoryOf. The last, the frequency category, names no key; the
// efficiency and area categories carry 100.
const GroupCategory kCategories[kGroupCategoryCount] = {
    {" Soil salinities rootzone           ", "CrA", "CrA", false, 1},
    {"Other salinities               ", "Cxf", "Cxf", false, 1},
    {"Salt storage at soil surface (Zs)", "Zs", "Gd", false, 1},
    {"Drain and well discharge     ", "Gd", "Gd", false, 1},
    {"Depth of the water table (Dw) ", "Dw", "Gd", true, 1},
    {"Percolation from the root zone      ", "LrA", "LrA", false, 1},
    {"Capillary rise into the rootzone     ", "RrA", "RrA", false, 1},
    {"Canal/field irrigation, bypass      ", "It", "It", false, 1},
    {"Irrigation efficiency/sufficiency ", "FfA", "FfA", false, 100},
    {"Actual evaporation fallow land ", "EaU", "FfA", false, 1},
    {"Crop area fractions", "A", "A", false, 100},
    {"Rotation key  ", "Kr", "A", false, 1},
    {"See the frequency of salinity       ", "", "", false, 1},
};

std::string QuotedTitle(const char* title) { return std::string("\"") + title + "\" "; }

}  // namespace

// Exact, case-sensitive match; an unknown key gives nullptr.
const GroupKeyInfo* FindGroupKey(const std::string& key) {
    for (const GroupKeyInfo& k : kKeys)
        if (key == k.key) return &k;
    return nullptr;
}

// Categories count from 1; any number outside 1 to kGroupCategoryCount throws RangeError instead
// of reading past the table.
const GroupCategory& GroupCategoryOf(int n) {
    if (n < 1 || n > kGroupCategoryCount) throw RangeError();
    return kCategories[n - 1];
}

// A column is present once any of its rowCount values is above 0, so a column of only zeros and
// negatives is absent. Dw forces column 5 present, since its depths are negative below the
// surface.
ColumnFlags PresentColumns(const std::string& key, const DataSetVar& series, int seriesCount,
                                        std::int32_t rowCount) {
    ColumnFlags present{};
    for (int i = 1; i <= seriesCount; ++i) {
        for (std::int32_t r = 0; r < rowCount; ++r) {
            if (series[i][r] > 0) {
                present[i] = true;
                break;
            }
        }
    }
    if (key == "Dw") present[5] = true;
    return present;
}

// Gives the 14-character label: the year right-aligned in 3, seven blanks, the season digit and
// three blanks. Year 5, season 2 gives "  5       2   ". The reader looks for the season after the
// first 7 characters.
std::string GroupRowLabel(int year, int season) {
    const std::string y = IntToText(year);
    return std::string(y.size() < 3 ? 3 - y.size() : 0, ' ') + y + "       " + IntToText(season) + "   ";
}

// Centres the text, with the odd blank before it: a 5-character text gets 3 blanks before it and 2
// after.
std::string GroupNumberCell(double value, char sep) {
    const std::string text = FloatToTextWithin(value, kNumberWidth, sep);
    const int free = kCellWidth - static_cast<int>(text.size());
    const int before = (free + 1) / 2;
    return std::string(static_cast<std::size_t>(before), ' ') + text +
           std::string(static_cast<std::size_t>(free - before), ' ');
}

// Keys that always hold numbers print every value. Otherwise a negative value is a hyphen in a
// present column and n.a. in an absent one; in an absent column any other value is a hyphen too.
std::string GroupCell(double value, bool present, bool alwaysNumber, char sep) {
    if (alwaysNumber) return GroupNumberCell(value, sep);
    if (value < 0) return present ? kHyphenCell : kNotAvailableCell;
    return present ? GroupNumberCell(value, sep) : kHyphenCell;
}

// Always gives rowCount + 3 lines, titles and heading first, which GroupFileLines counts on. Each
// shown column must hold rowCount values.
std::vector<std::string> GroupTableLines(const GroupKeyInfo& key, const DataSetVar& series, std::int32_t rowCount,
                                         int ns, const ColumnFlags& present, char sep) {
    if (rowCount > 0 && (ns < 1 || ns > 4)) throw RangeError();
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(rowCount) + 3);
    lines.push_back(QuotedTitle(key.title1));
    lines.push_back(QuotedTitle(key.title2));
    lines.emplace_back(key.heading);
    // Years and seasons are counted, not read: row r is season r mod Ns + 1 of year r div Ns.
    int year = 0, season = 1;
    for (std::int32_t r = 0; r < rowCount; ++r) {
        // With ns 2, rows 0 to 3 are year 0 seasons 1 and 2, then year 1 seasons 1 and 2.
        std::string row = GroupRowLabel(year, season);
        for (int i = key.firstShown; i <= key.lastShown; ++i)
            row += GroupCell(series[i][r], present[i], key.alwaysNumber, sep);
        lines.push_back(std::move(row));
        if (++season > ns) {
            season = 1;
            ++year;
        }
    }
    return lines;
}

// An unknown key throws before anything changes. Lines gets the table without its source line, so
// TableLinesStart starts at 0, while the returned lines put the source line first.
std::vector<std::string> BuildGroupTable(TDataMod& dm, const std::string& key) {
    const GroupKeyInfo* info = FindGroupKey(key);
    if (info == nullptr) throw RangeError();
    SeriesPresent = PresentColumns(key, dm.Series, dm.SeriesCount, dm.RowCount);
    std::vector<std::string> table =
        GroupTableLines(*info, dm.Series, dm.RowCount, dm.GroupNs, SeriesPresent, DecimalSeparator());
    dm.Lines.Clear();
    for (const std::string& line : table) dm.Lines.Append(line);
    dm.GroupLineCount = static_cast<std::int32_t>(table.size());
    dm.GroupSource = "\"Data from: " + dm.GroupFileName + "\"";
    dm.GroupTitle1 = table[0];
    dm.GroupTitle2 = table[1];
    dm.GroupHeading = table[2];
    std::vector<std::string> memo;
    memo.reserve(table.size() + 1);
    memo.push_back(dm.GroupSource);
    for (std::string& line : table) memo.push_back(std::move(line));
    return memo;
}
