#include "output/core/group_commands.h"

#include <algorithm>

#include "output/core/group_files.h"
#include "output/core/group_table.h"
#include "platform/core/file_system.h"

namespace {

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
    dm.FileName = FrequencyFileOf(resultFile);
    const bool read = dm.ReadTextFile(dm.FileName);
    if (read) dm.GroupLineCount = dm.LineCount;
    dm.FileName = resultFile;
    return read;
}

}  // namespace

std::string FrequencyFileOf(const std::string& resultFile) {
    const std::string ext = FileExtension(resultFile);
    const bool upper = std::any_of(ext.begin(), ext.end(), [](char c) { return c >= 'A' && c <= 'Z'; }) &&
                       std::none_of(ext.begin(), ext.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    const std::string same = ChangeExtension(resultFile, upper ? ".FRQ" : ".frq");
    const std::string other = ChangeExtension(resultFile, upper ? ".frq" : ".FRQ");
    return !FileExists(same) && FileExists(other) ? other : same;
}

GroupGoOutcome RunGroupCategory(TDataMod& dm, int category, const std::string& resultFile,
                                std::vector<std::string>& memo) {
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
