// The lines of the run's own error and warning lists, taken in from memory:
// a list of 3 or more lines holds entries and replaces the line set; a
// shorter one leaves everything as it was.
#include <string>
#include <vector>

#include "dataset/datamod.h"
#include "dataset/list_files.h"
#include "platform/core/errors.h"
#include "platform/core/services.h"
#include "platform/files/text_file.h"

namespace {

// A list of 3 or more lines replaces the line set.
bool TakeList(std::vector<std::string> lines, LineSet& target, bool& found, std::int32_t& count) {
    found = false;
    if (lines.size() < static_cast<std::size_t>(kListLinesWithEntries)) return true;
    if (lines.size() > static_cast<std::size_t>(INT32_MAX)) {
        ShowMessage(RangeError().what());
        return false;
    }
    found = true;
    target.SetLength(static_cast<std::int32_t>(lines.size()));
    for (std::int32_t i = 0; i < target.Length(); ++i) target[i] = std::move(lines[static_cast<std::size_t>(i)]);
    count = target.Length();
    return true;
}

}  // namespace

bool TDataMod::ReadWarningText(const std::string& text, bool& found, std::int32_t& count) {
    return TakeList(SplitLines(text), WarningLines, found, count);
}

bool TDataMod::TakeErrorLines(const std::vector<std::string>& lines, bool& found, std::int32_t& count) {
    return TakeList(lines, ErrorLines, found, count);
}
