// TDataMod::ReadOutputGroup and the extraction it wraps: two passes over the
// result file's lines, first the time frame, then one row per season block.
#include "output/core/result_groups.h"

#include <algorithm>
#include <exception>

#include "model/result_block_layout.h"
#include "output/core/line_words.h"
#include "output/core/open_failure.h"
#include "platform/core/any_separator.h"
#include "platform/core/errors.h"
#include "platform/core/number_text.h"
#include "platform/core/services.h"
#include "platform/files/text_file.h"

namespace rb = result_block;

namespace {

// The largest year the program writes: a series or a run of at most 99 years.
constexpr int kMaxYear = 99;
constexpr int kMaxSeasons = 4;
constexpr double kMaxMonths = 12.0;

// One value taken from a block: value line, pair on that line, column of the group.
struct PairTarget {
    int line;
    int pair;
    int column;
};

struct SectionLayout {
    ResultSection section;
    const char* key;
    int seriesCount;
    std::vector<PairTarget> pairs;
};

const std::vector<SectionLayout>& Sections() {
    static const std::vector<SectionLayout> sections = {
        // C3*, the rest of the land under rotation key 3, is the eighth column.
        {ResultSection::CrA, "CrA", 8,
         {{rb::kCrALine, 1, 1}, {rb::kCrALine, 2, 2}, {rb::kCrALine, 3, 3}, {rb::kCrALine, 4, 4},
          {rb::kC0Line, 1, 5}, {rb::kC0Line, 2, 6}, {rb::kC0Line, 3, 7}, {rb::kC0Line, 4, 8}}},
        {ResultSection::Cxf, "Cxf", 7,
         {{rb::kCxfLine, 1, 1}, {rb::kCxfLine, 2, 2}, {rb::kCxfLine, 3, 3}, {rb::kCxfLine, 4, 4},
          {rb::kCiLine, 1, 5}, {rb::kCiLine, 2, 6}, {rb::kCiLine, 3, 7}}},
        {ResultSection::Gd, "Gd", 6,
         {{rb::kGdLine, 1, 1}, {rb::kGdLine, 2, 2}, {rb::kGdLine, 3, 3},
          {rb::kGwLine, 1, 4}, {rb::kGwLine, 2, 5}, {rb::kGwLine, 3, 6}}},
        {ResultSection::LrA, "LrA", 4,
         {{rb::kLrALine, 1, 1}, {rb::kLrALine, 2, 2}, {rb::kLrALine, 3, 3}, {rb::kLrALine, 4, 4}}},
        {ResultSection::RrA, "RrA", 4,
         {{rb::kRrALine, 1, 1}, {rb::kRrALine, 2, 2}, {rb::kRrALine, 3, 3}, {rb::kRrALine, 4, 4}}},
        // The bypass Io, the fourth pair of the next line, goes between Is and IaA.
        {ResultSection::It, "It", 5,
         {{rb::kItLine, 1, 1}, {rb::kItLine, 2, 2}, {rb::kItLine, 3, 4}, {rb::kItLine, 4, 5},
          {rb::kFfALine, 4, 3}}},
        {ResultSection::FfA, "FfA", 6,
         {{rb::kFfALine, 1, 1}, {rb::kFfALine, 2, 2}, {rb::kFfALine, 3, 3},
          {rb::kJsALine, 1, 4}, {rb::kJsALine, 2, 5}, {rb::kJsALine, 3, 6}}},
        {ResultSection::A, "A", 5,
         {{rb::kALine, 1, 1}, {rb::kALine, 2, 2}, {rb::kALine, 3, 3}, {rb::kUcLine, 1, 4}, {rb::kUcLine, 2, 5}}},
    };
    return sections;
}

const SectionLayout& LayoutOf(ResultSection section) {
    for (const SectionLayout& s : Sections())
        if (s.section == section) return s;
    throw RangeError();
}

class Reader {
public:
    Reader(const std::vector<std::string>& lines, const std::string& fileName) : lines_(lines), name_(fileName) {}

    [[noreturn]] void Refuse(std::size_t index, const std::string& what) const {
        throw KorvaneError("The file \"" + name_ + "\" is not a correct result file: line " +
                           IntToText(static_cast<std::int64_t>(index) + 1) + " " + what + ".");
    }

    GroupTimeFrame TimeFrame() const {
        GroupTimeFrame frame;
        int lastYear = 0;
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            const std::string& line = lines_[i];
            if (!StartsWith(line, rb::kYearLabel)) continue;
            std::size_t pos = rb::kYearLabel.size();
            const std::string yearText = WordAt(line, pos);
            std::int32_t year = 0;
            if (!TryTextToInt(yearText, year)) Refuse(i, "gives no year after \"YEAR:\"");
            if (year < 0 || year > kMaxYear)
                Refuse(i, "gives the year " + yearText + " (0 to " + IntToText(kMaxYear) + " expected)");
            // A file that ends inside the block's heading has no row there.
            const std::size_t seasonIndex = i + static_cast<std::size_t>(rb::kSeasonLine - rb::kYearLine);
            if (seasonIndex >= lines_.size()) break;
            const std::string& seasonLine = lines_[seasonIndex];
            // The file's last line cut before the end of the duration: a run stopped there.
            const auto wholeSeasonLine = static_cast<std::size_t>(rb::kSeasonLineLength);
            if (seasonIndex + 1 == lines_.size() && seasonLine.size() < wholeSeasonLine) break;
            if (!StartsWith(seasonLine, rb::kSeasonLabel)) Refuse(seasonIndex, "should begin with \"  Season:\"");
            pos = rb::kSeasonLabel.size();
            const std::string seasonText = WordAt(seasonLine, pos);
            std::int32_t season = 0;
            if (!TryTextToInt(seasonText, season)) Refuse(seasonIndex, "gives no season number");
            if (season < 1 || season > kMaxSeasons)
                Refuse(seasonIndex, "gives the season number " + seasonText + " (1 to 4 expected)");
            pos = rb::kSeasonLabel.size() + static_cast<std::size_t>(rb::kSeasonWidth) + rb::kDurationLabel.size();
            const std::string monthsText = WordAt(seasonLine, pos);
            double months = 0;
            if (!TryTextToFloat(monthsText, '.', months) || months < 0 || months > kMaxMonths)
                Refuse(seasonIndex, "gives no duration of 0 to 12 months");
            lastYear = year;
            frame.found = true;
            frame.Ns = std::max(frame.Ns, static_cast<int>(season));
            frame.Ts[static_cast<std::size_t>(season - 1)] = months;
            frame.tsFound[static_cast<std::size_t>(season - 1)] = true;
        }
        if (frame.found) frame.Ny = lastYear + 1;
        return frame;
    }

    GroupValues Values(const SectionLayout& layout, const GroupTimeFrame& frame) const {
        GroupValues values;
        values.seriesCount = layout.seriesCount;
        if (!frame.found) return values;
        const std::int32_t rowLimit = frame.Ny * frame.Ns;
        int lastLine = 0;
        for (const PairTarget& t : layout.pairs) lastLine = std::max(lastLine, t.line);
        std::size_t i = 0;
        std::array<double, kGroupColumns> row{};
        while (values.rowCount < rowLimit) {
            while (i < lines_.size() && !StartsWith(lines_[i], rb::kSeasonLineStart)) ++i;
            if (i >= lines_.size()) break;
            const std::size_t seasonIndex = i;
            // A block cut short before its section's lines gives no row.
            if (seasonIndex + static_cast<std::size_t>(lastLine - rb::kSeasonLine) >= lines_.size()) break;
            if (CutInsideAValue(seasonIndex, layout)) break;
            for (const PairTarget& t : layout.pairs)
                row[static_cast<std::size_t>(t.column - 1)] = Value(seasonIndex, t);
            for (int c = 1; c <= layout.seriesCount; ++c)
                values.columns[static_cast<std::size_t>(c - 1)].push_back(row[static_cast<std::size_t>(c - 1)]);
            ++values.rowCount;
            i = seasonIndex + static_cast<std::size_t>(lastLine - rb::kSeasonLine) + 1;
        }
        return values;
    }

private:
    // The file ends inside a value the section reads: the end of a file cut
    // short, whose last value would otherwise be read with digits missing.
    bool CutInsideAValue(std::size_t seasonIndex, const SectionLayout& layout) const {
        for (const PairTarget& t : layout.pairs) {
            const std::size_t index = seasonIndex + static_cast<std::size_t>(t.line - rb::kSeasonLine);
            const auto end = static_cast<std::size_t>(rb::ValueEnd(t.line, t.pair));
            if (index + 1 == lines_.size() && lines_[index].size() < end) return true;
        }
        return false;
    }

    double Value(std::size_t seasonIndex, const PairTarget& t) const {
        const std::size_t index = seasonIndex + static_cast<std::size_t>(t.line - rb::kSeasonLine);
        const std::string& line = lines_[index];
        const std::string_view firstLabel = rb::PairLabel(t.line, 1);
        if (!StartsWith(line, firstLabel)) Refuse(index, "should begin with \"" + std::string(firstLabel) + "\"");
        const auto start = static_cast<std::size_t>(rb::ValueFieldStart(t.pair));
        const std::string field =
            start < line.size() ? WithoutBlanks(std::string_view(line).substr(start, rb::kValueFieldWidth)) : "";
        if (field.empty())
            Refuse(index, "has no value after \"" + Trimmed(rb::PairLabel(t.line, t.pair)) + "\"");
        if (field == "-") return -1;
        return StrToFloatAnySep(field);
    }

    const std::vector<std::string>& lines_;
    const std::string& name_;
};

}  // namespace

bool SectionFromKey(const std::string& key, ResultSection& section) {
    for (const SectionLayout& s : Sections()) {
        if (key == s.key) {
            section = s.section;
            return true;
        }
    }
    return false;
}

int SectionSeriesCount(ResultSection section) { return LayoutOf(section).seriesCount; }

ResultGroup ExtractResultGroup(const std::vector<std::string>& lines, ResultSection section,
                               const std::string& fileName) {
    const Reader reader(lines, fileName);
    ResultGroup group;
    group.frame = reader.TimeFrame();
    // A text shown on the page that is no result file (a list, a group file,
    // an input file) would give an empty table that looks like a group.
    if (!group.frame.found)
        throw KorvaneError("The file \"" + fileName + "\" holds no season block of a result file, so no output " +
                           "group can be taken from it. Open a result file (.res) with \"Open output file\".");
    group.values = reader.Values(LayoutOf(section), group.frame);
    return group;
}

void StoreGroupValues(TDataMod& dm, const GroupValues& v) {
    for (int c = 1; c <= v.seriesCount; ++c) dm.Series[c].Items() = v.columns[static_cast<std::size_t>(c - 1)];
    dm.RowCount = v.rowCount;
    dm.SeriesCount = v.seriesCount;
}

void StoreResultGroup(TDataMod& dm, const ResultGroup& group) {
    StoreGroupValues(dm, group.values);
    const GroupTimeFrame& f = group.frame;
    if (!f.found) return;
    dm.GroupNs = static_cast<std::uint8_t>(f.Ns);
    dm.GroupNy = static_cast<std::uint8_t>(f.Ny);
    for (int s = 1; s <= 4; ++s)
        if (f.tsFound[static_cast<std::size_t>(s - 1)]) dm.GroupTs[s] = f.Ts[static_cast<std::size_t>(s - 1)];
}

bool TDataMod::ReadOutputGroup(const std::string& sectionKey) {
    ResultSection section{};
    if (!SectionFromKey(sectionKey, section)) throw RangeError();
    // The file as the page names it: UP.RES is not UP.res, and a shown.bak
    // is read itself, not a shown.res beside it.
    std::vector<std::string> lines;
    try {
        if (!TryReadTextLines(FileName, lines)) {
            ShowMessage(CannotReadMessage(FileName));
            return false;
        }
        // The group in hand changes only once the whole file has been read.
        StoreResultGroup(*this, ExtractResultGroup(lines, section, FileName));
        GroupFileName = FileName;
    } catch (const KorvaneError& e) {
        ShowMessage(e.what());
        return false;
    }
    return true;
}

double TDataMod::StrToFloatAnySep(const std::string& text) { return ::StrToFloatAnySep(text); }
