// The group-file writer and reader: TDataMod::WriteGroupFile, WriteLines and
// ReadGroupFile, with the text and the parsing as functions of their own.
#include "output/core/group_files.h"

#include <algorithm>

#include "output/core/group_in_hand.h"
#include "output/core/group_table.h"
#include "output/core/line_words.h"
#include "output/core/open_failure.h"
#include "platform/core/any_separator.h"
#include "platform/core/errors.h"
#include "platform/core/file_system.h"
#include "platform/core/number_text.h"
#include "platform/core/save_rules.h"
#include "platform/core/services.h"
#include "platform/files/text_file.h"

namespace {

constexpr const char* kSourceStart = "\"Data f";
constexpr const char* kEndOfRows = "#";
constexpr const char* kDurationsTitle = "Season durations";
constexpr const char* kMonths = "months";
constexpr std::size_t kLabelWidth = 14;
constexpr std::size_t kCellWidth = 10;
// Year and Season, before the value columns.
constexpr int kColumnsBeforeValues = 2;
// A row's season number follows the year and its blanks.
constexpr std::size_t kSeasonStart = 7;
constexpr int kRowsForSeasons = 4;
constexpr int kMaxYears = 100;
constexpr double kMaxMonths = 12.0;
// The value of a quantity the result file shows as not applicable.
constexpr double kNotApplicable = -1;

// The integer after the first 7 characters of a row: its season number.
bool RowSeason(const std::string& row, int& season) {
    if (row.size() <= kSeasonStart) return false;
    std::size_t pos = kSeasonStart;
    while (pos < row.size() && row[pos] == ' ') ++pos;
    const std::size_t start = pos;
    while (pos < row.size() && row[pos] >= '0' && row[pos] <= '9') ++pos;
    std::int32_t value = 0;
    if (pos == start || !TryTextToInt(row.substr(start, pos - start), value)) return false;
    season = value;
    return true;
}

// The columns the rows hold: the key's own, or those of a file written
// before the key had them all (CrA without C3*) when no row reaches beyond those.
int RowColumns(const GroupKeyInfo& info, const LineSet& lines, std::int32_t firstRow, std::int32_t rows) {
    if (info.olderFileColumns == 0) return info.fileColumns;
    const std::size_t end = kLabelWidth + kCellWidth * static_cast<std::size_t>(info.olderFileColumns);
    for (std::int32_t r = firstRow; r < firstRow + rows; ++r) {
        const std::string& row = lines[r];
        if (row.size() > end && !Trimmed(std::string_view(row).substr(end)).empty()) return info.fileColumns;
    }
    return info.olderFileColumns;
}

// Writes the lines whole, or reports the file: as one that could not be
// opened when it could not be made, as one that could not be written when
// the disk failed part-way (the file saved over is then kept as it was).
bool WriteOrReport(const std::string& fileName, const std::vector<std::string>& lines) {
    const bool earlier = FileExists(fileName);
    try {
        WriteTextLines(fileName, lines);
    } catch (const InOutError& e) {
        ShowMessage(FailedWhileWriting(e.Cause()) ? "The file \"" + fileName + "\" could not be written: " +
                                                        WriteFailureEnd(e.Cause(), earlier)
                                                  : CannotCreateMessage(fileName));
        return false;
    }
    return true;
}

}  // namespace

std::string SeasonDurationsLine(int ns, const SeasonArray& ts) {
    std::string line;
    for (int s = 1; s <= ns; ++s) line += FormatFixed(ts[s], 5, 1) + "  ";
    return line + kMonths;
}

std::vector<std::string> GroupFileLines(const std::string& source, const LineSet& lines, std::int32_t first,
                                        std::int32_t rowCount, int ns, const SeasonArray& ts) {
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(rowCount) + 7);
    out.push_back(source);
    for (std::int32_t i = first; i < first + rowCount + 3; ++i) out.push_back(lines[i]);
    out.emplace_back(kEndOfRows);
    out.emplace_back(kDurationsTitle);
    out.push_back(SeasonDurationsLine(ns, ts));
    return out;
}

std::string GroupFileNameFor(const std::string& chosen) { return ChangeExtension(chosen, ".prn"); }

std::int32_t TableLinesStart(const LineSet& lines) {
    return lines.Length() > 0 && StartsWith(lines[0], kSourceStart) ? 1 : 0;
}

void DropByteOrderMark(LineSet& lines) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    if (lines.Length() > 0 && StartsWith(lines[0], kMark)) lines[0].erase(0, kMark.size());
}

bool ParseGroupFile(const LineSet& lines, std::int32_t count, const std::string& fileName, GroupFileContent& out) {
    if (count < 1 || !StartsWith(lines[0], kSourceStart)) return false;
    // From here on the file claims to be a group file: a defect is named.
    const auto refuse = [&fileName](const std::string& defect) {
        throw KorvaneError("The group file \"" + fileName + "\" " + defect + ".");
    };
    const auto lineNumber = [](std::int32_t index) { return IntToText(index + 1); };
    // The rows end at the "#" line, whatever follows the durations.
    std::int32_t hash = -1;
    for (std::int32_t i = 4; i < count; ++i) {
        if (Trimmed(lines[i]) == kEndOfRows) {
            hash = i;
            break;
        }
    }
    if (hash < 0) refuse("has no \"#\" line after its rows");
    if (hash + 1 >= count || Trimmed(lines[hash + 1]) != kDurationsTitle)
        refuse("has no \"Season durations\" line after its \"#\" line (line " + lineNumber(hash) + ")");
    if (hash + 2 >= count) refuse("has no durations line after \"Season durations\"");

    GroupFileContent c;
    c.source = lines[0];
    c.title1 = lines[1];
    c.title2 = lines[2];
    c.heading = lines[3];
    const std::vector<std::string> headingWords =
        Words(c.heading.size() > kLabelWidth ? c.heading.substr(kLabelWidth) : std::string());
    if (headingWords.empty()) refuse("names no group in its heading (line 4)");
    c.key = headingWords.front();
    const GroupKeyInfo* info = FindGroupKey(c.key);
    if (info == nullptr) refuse("names the unknown group \"" + c.key + "\" in its heading (line 4)");

    const std::int32_t rows = hash - 4;
    if (rows == 0) refuse("has no rows");
    for (std::int32_t r = 0; r < std::min<std::int32_t>(rows, kRowsForSeasons); ++r) {
        int season = 0;
        if (!RowSeason(lines[4 + r], season)) refuse("gives no season number on line " + lineNumber(4 + r));
        if (season < 1 || season > 4)
            refuse("gives the season number " + IntToText(season) + " on line " + lineNumber(4 + r) +
                   " (1 to 4 expected)");
        c.Ns = std::max(c.Ns, season);
    }
    if (rows < c.Ns)
        refuse("has " + IntToText(rows) + " rows, fewer than the " + IntToText(c.Ns) + " seasons of one year");
    // A group that ends inside its last year keeps every row.
    c.Ny = (rows + c.Ns - 1) / c.Ns;
    if (c.Ny > kMaxYears)
        refuse("holds " + IntToText(c.Ny) + " years (at most " + IntToText(kMaxYears) + ")");

    // Written with a point; a spreadsheet in a comma locale writes a comma.
    std::vector<std::string> durations = Words(lines[hash + 2]);
    if (!durations.empty() && durations.back() == kMonths) durations.pop_back();
    if (static_cast<int>(durations.size()) < c.Ns)
        refuse("gives fewer durations than its " + IntToText(c.Ns) + " seasons on line " + lineNumber(hash + 2));
    for (int s = 1; s <= c.Ns; ++s) {
        const std::string& text = durations[static_cast<std::size_t>(s - 1)];
        double months = 0;
        const bool number = TryTextToFloat(text, '.', months) || TryTextToFloat(text, ',', months);
        if (!number || months < 0 || months > kMaxMonths)
            refuse("gives no duration of 0 to 12 months for season " + IntToText(s) + " on line " +
                   lineNumber(hash + 2));
        c.Ts[static_cast<std::size_t>(s - 1)] = months;
    }

    c.values.seriesCount = RowColumns(*info, lines, 4, rows);
    c.values.rowCount = rows;
    // A cell is named as a reader of the file counts it, Year being column 1,
    // with the heading above it.
    const auto cellName = [&headingWords, &lineNumber](int i, std::int32_t line) {
        const auto word = static_cast<std::size_t>(i - 1);
        const std::string heading = word < headingWords.size() ? " (" + headingWords[word] + ")" : "";
        return "column " + IntToText(i + kColumnsBeforeValues) + heading + " of line " + lineNumber(line);
    };
    for (std::int32_t r = 0; r < rows; ++r) {
        const std::string& row = lines[4 + r];
        for (int i = 1; i <= c.values.seriesCount; ++i) {
            const std::size_t start = kLabelWidth + kCellWidth * static_cast<std::size_t>(i - 1);
            const std::string cell =
                start < row.size() ? WithoutBlanks(std::string_view(row).substr(start, kCellWidth)) : "";
            if (cell.empty()) refuse("has no value in " + cellName(i, 4 + r));
            // A hyphen or n.a. gives the not-applicable mark Go gives (-1, x 100
            // for percentages), so the graph treats it alike; the keys whose
            // cells are always numbers have no such mark.
            double v = info->alwaysNumber ? 0 : kNotApplicable * info->fileFactor;
            if (cell != "-" && cell != "n.a.") {
                // Named by its line, so that it can be found in a file of 400 rows.
                try {
                    v = StrToFloatAnySep(cell) * info->fileFactor;
                } catch (const ConversionError& e) {
                    refuse("has no number in " + cellName(i, 4 + r) + ": " + e.what());
                }
            }
            c.values.columns[static_cast<std::size_t>(i - 1)].push_back(v);
        }
    }
    out = std::move(c);
    return true;
}

void StoreGroupFile(TDataMod& dm, const GroupFileContent& content) {
    StoreGroupValues(dm, content.values);
    dm.GroupKey = content.key;
    dm.GroupSource = content.source;
    dm.GroupTitle1 = content.title1;
    dm.GroupTitle2 = content.title2;
    dm.GroupHeading = content.heading;
    dm.GroupNs = static_cast<std::uint8_t>(content.Ns);
    dm.GroupNy = static_cast<std::uint8_t>(content.Ny);
    for (int s = 1; s <= content.Ns; ++s) dm.GroupTs[s] = content.Ts[static_cast<std::size_t>(s - 1)];
}

void MarkGroupFileColumns(TDataMod& dm) {
    const std::string key = dm.GroupKey;
    // Presence by value alone here; the Dw column is marked below, after the copy.
    SeriesPresent = PresentColumns("", dm.Series, dm.SeriesCount, dm.RowCount);
    const GroupKeyInfo* info = FindGroupKey(key);
    if (info == nullptr || info->copyToColumn == 0) return;
    const int to = info->copyToColumn;
    dm.Series[to].SetLength(dm.RowCount);
    for (std::int32_t r = 0; r < dm.RowCount; ++r) dm.Series[to][r] = dm.Series[1][r];
    SeriesPresent[to] = key == "Dw" ? true : SeriesPresent[1];
}

bool TDataMod::WriteGroupFile(const std::string& fileName) {
    // The whole text first: a group that cannot be written leaves no file behind.
    const std::vector<std::string> lines =
        GroupFileLines(GroupSource, Lines, TableLinesStart(Lines), RowCount, GroupNs, GroupTs);
    return WriteOrReport(fileName, lines);
}

bool TDataMod::WriteLines(const std::string& fileName) {
    std::vector<std::string> lines;
    // The text's own count: an input file read since sets LineCount, not Lines.
    lines.reserve(static_cast<std::size_t>(std::max<std::int32_t>(GroupLineCount, 0)));
    for (std::int32_t i = 0; i < GroupLineCount; ++i) lines.push_back(Lines[i]);
    return WriteOrReport(fileName, lines);
}

bool TDataMod::ReadGroupFile() {
    NotGroupFile = false;
    if (!ReadTextFile(FileName)) return false;
    DropByteOrderMark(Lines);
    GroupFileContent content;
    try {
        if (!ParseGroupFile(Lines, LineCount, FileName, content)) {
            NotGroupFile = true;
            return true;
        }
    } catch (const KorvaneError& e) {
        ShowMessage(e.what());
        return false;
    }
    // The group in hand changes only once every row has been read.
    StoreGroupFile(*this, content);
    GroupFileName = FileName;
    GroupLineCount = LineCount;
    return true;
}
