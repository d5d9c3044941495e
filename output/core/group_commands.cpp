#include "output/core/group_commands.h"

#include <algorithm>

#include "model/frequency_file.h"
#include "model/result_block_layout.h"
#include "output/core/group_files.h"
#include "output/core/group_table.h"
#include "output/core/line_words.h"
#include "platform/core/file_system.h"
#include "platform/core/number_text.h"
#include "platform/core/services.h"
#include "platform/files/text_file.h"

namespace {

// The years a file's blocks carry, from the lines that begin with `label`
// followed by the year in four columns.
struct YearSpan {
    bool found = false;
    std::int32_t first = 0;
    std::int32_t last = 0;
};

YearSpan YearsOf(const std::vector<std::string>& lines, std::string_view label) {
    YearSpan span;
    for (const std::string& line : lines) {
        if (!StartsWith(line, label)) continue;
        std::int32_t year = 0;
        if (!TryTextToInt(Trimmed(std::string_view(line).substr(label.size(), 4)), year)) continue;
        if (!span.found) span.first = year;
        span.found = true;
        span.last = year;
    }
    return span;
}

std::string YearsText(const YearSpan& span) {
    return span.first == span.last ? "year " + IntToText(span.first)
                                   : "years " + IntToText(span.first) + " to " + IntToText(span.last);
}

// A series adds each year to its result file, then to its frequency file:
// stopped in between (killed, or by a power cut), its frequency file lacks
// that year; another program may leave them so too, or otherwise apart. Such
// files are refused, with a message naming the short one and saying what the
// difference tells, no more; the files of a run in one go, and files either
// of which cannot be read, are left to the readers as ever. False after the
// message.
bool SeriesFilesAgree(const std::string& resultFile) {
    std::vector<std::string> res;
    std::vector<std::string> frq;
    const std::string frequencyFile = FrequencyFileOf(resultFile);
    if (!TryReadTextLines(resultFile, res) || !TryReadTextLines(frequencyFile, frq)) return true;
    constexpr std::size_t kHeaderLines = 14;
    const auto headerEnd = res.begin() + static_cast<std::ptrdiff_t>(std::min(res.size(), kHeaderLines));
    const bool series = std::any_of(res.begin(), headerEnd,
                                    [](const std::string& line) { return line == result_block::kSeriesHeaderLine; });
    if (!series) return true;
    const YearSpan inRes = YearsOf(res, result_block::kYearLabel);
    const YearSpan inFrq = YearsOf(frq, kFrequencyYearLabel);
    if (!inRes.found || !inFrq.found || inRes.last == inFrq.last) return true;
    const bool frqShort = inFrq.last < inRes.last;
    const std::string shortFile = frqShort ? "frequency file \"" + frequencyFile : "result file \"" + resultFile;
    const std::string longFile = frqShort ? "the result file \"" + resultFile : "the frequency file \"" + frequencyFile;
    const YearSpan& shortSpan = frqShort ? inFrq : inRes;
    const YearSpan& longSpan = frqShort ? inRes : inFrq;
    const std::string missing = IntToText(shortSpan.last + 1);
    // Only a frequency file one year short is what the series itself may leave.
    const std::string tells =
        frqShort && inRes.last == inFrq.last + 1
            ? ": the frequency file lacks year " + missing +
                  ", as when the series stopped between its two additions of that year, or another program cut "
                  "the file."
            : ": the two files do not end at the same year, and a series never leaves them so: another program "
              "has changed one of them.";
    ShowMessage("The " + shortFile + "\" holds " + YearsText(shortSpan) + ", " + longFile + "\" " +
                YearsText(longSpan) + tells + " Start the series again with Save/run to write both files anew.");
    return false;
}

std::vector<std::string> BufferLines(const TDataMod& dm) {
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(dm.LineCount));
    for (std::int32_t i = 0; i < dm.LineCount; ++i) lines.push_back(dm.Lines[i]);
    return lines;
}

// Go's extraction for a category 1 to 12: FileName := `resultFile`; the
// group key set and Dw negated once the whole file was read; false after a
// message, the group in hand unchanged.
bool ExtractCategoryGroup(TDataMod& dm, int category, const std::string& resultFile) {
    const GroupCategory& c = GroupCategoryOf(category);
    dm.FileName = resultFile;
    if (!dm.ReadOutputGroup(c.sectionKey)) return false;
    dm.GroupKey = std::string(c.key);
    if (c.negateColumn5) {
        for (double& v : dm.Series[5].Items()) v = -v;
    }
    return true;
}

// After the table: the graph draws percentages; the table and its file keep the fractions.
void FinishCategoryGroup(TDataMod& dm, int category) {
    const double factor = GroupCategoryOf(category).afterTable;
    if (factor == 1) return;
    for (int i = 1; i <= dm.SeriesCount; ++i)
        for (double& v : dm.Series[i].Items()) v *= factor;
}

// Category 13: the frequency file beside `resultFile` read into Lines and
// GroupLineCount; false after the reader's message. FileName names the
// result file afterwards.
bool ReadFrequencyText(TDataMod& dm, const std::string& resultFile) {
    dm.FileName = resultFile;
    const bool read = dm.ReadTextFile(FrequencyFileOf(resultFile));
    if (read) dm.GroupLineCount = dm.LineCount;
    return read;
}

bool HasUpperCaseOnly(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; }) &&
           std::none_of(text.begin(), text.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

std::string UpperCase(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// The file beside `path` with the extension `lowerExt` (".frq"), in capitals
// when the extension of `path` is in capitals, or in the other case where
// only that file exists.
std::string BesideInTheSameCase(const std::string& path, const std::string& lowerExt) {
    const bool upper = HasUpperCaseOnly(FileExtension(path));
    const std::string same = ChangeExtension(path, upper ? UpperCase(lowerExt) : lowerExt);
    const std::string other = ChangeExtension(path, upper ? lowerExt : UpperCase(lowerExt));
    return !FileExists(same) && FileExists(other) ? other : same;
}

bool IsFrequencyFile(const std::string& path) { return UpperCase(FileExtension(path)) == ".FRQ"; }

}  // namespace

std::string FrequencyFileOf(const std::string& resultFile) { return BesideInTheSameCase(resultFile, ".frq"); }

std::string ResultFileOf(const std::string& shownFile) {
    return IsFrequencyFile(shownFile) ? BesideInTheSameCase(shownFile, ".res") : shownFile;
}

GroupGoOutcome RunGroupCategory(TDataMod& dm, int category, const std::string& shownFile,
                                std::vector<std::string>& memo) {
    const std::string resultFile = ResultFileOf(shownFile);
    if (!SeriesFilesAgree(resultFile)) return GroupGoOutcome::Failed;
    if (category == kFrequencyCategory) {
        if (!ReadFrequencyText(dm, resultFile)) return GroupGoOutcome::Failed;
        memo = BufferLines(dm);
        return GroupGoOutcome::FrequencyText;
    }
    if (!ExtractCategoryGroup(dm, category, resultFile)) return GroupGoOutcome::Failed;
    memo = BuildGroupTable(dm, GroupCategoryOf(category).key);
    FinishCategoryGroup(dm, category);
    return GroupGoOutcome::Table;
}

bool WriteGroupData(TDataMod& dm, bool frequency, const std::string& fileName) {
    return frequency ? dm.WriteLines(fileName) : dm.WriteGroupFile(fileName);
}

GroupOpenOutcome OpenGroupFile(TDataMod& dm, const std::string& fileName, std::vector<std::string>& memo,
                               const std::function<void()>& textRead) {
    dm.FileName = fileName;
    if (!dm.ReadTextFile(dm.FileName)) return GroupOpenOutcome::CannotRead;
    DropByteOrderMark(dm.Lines);
    memo = BufferLines(dm);
    if (textRead) textRead();
    if (!dm.ReadGroupFile()) return GroupOpenOutcome::BadContent;
    if (dm.NotGroupFile) return GroupOpenOutcome::NotGroupFile;
    MarkGroupFileColumns(dm);
    return GroupOpenOutcome::Opened;
}

std::string NotGroupFileMessage(const std::string& fileName) {
    return "The file \"" + fileName + "\" is not a group file: it does not begin with the \"Data from: \" line "
           "that Save group writes.";
}
