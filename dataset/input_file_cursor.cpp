/*
 * Walks a borrowed vector of lines with one index: TakeLine hands out whole lines, while
 * BeginDataLine splits the next line into views that Real and Key consume through NextValue. The
 * constructor finds the last line holding any value, which lets NextValue tell the file's end,
 * where missing values read as 0, from a line cut short before later values, which throws. The
 * vector passed in must outlive the cursor, since lines_ and every view in values_ point into it.
 */
#include "dataset/input_file_cursor.h"

#include "platform/core/errors.h"
#include "platform/core/number_text.h"

namespace {

bool IsSeparator(char c) { return c == ' ' || c == '\t'; }

// Runs of blanks and tabs count as one separator, and leading or trailing ones give no value, so "
// 3.5\t 2 " yields "3.5" and "2", and an empty line yields none.
std::vector<std::string_view> SplitValues(std::string_view line) {
    std::vector<std::string_view> values;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsSeparator(line[i])) ++i;
        std::size_t start = i;
        while (i < line.size() && !IsSeparator(line[i])) ++i;
        if (i > start) values.push_back(line.substr(start, i - start));
    }
    return values;
}

bool HasValue(const std::string& line) {
    for (char c : line)
        if (!IsSeparator(c)) return true;
    return false;
}

// The text of a bad value as the message quotes it: a file that is no input
// file at all can hold a "value" of megabytes, which no message box can show.
std::string Quoted(std::string_view text) {
    // A 100-character text comes back as its first 40 characters plus "...", 43 in all.
    constexpr std::size_t kLongest = 40;
    if (text.size() <= kLongest) return std::string(text);
    return std::string(text.substr(0, kLongest)) + "...";
}

}  // namespace

InputFileCursor::InputFileCursor(const std::vector<std::string>& lines) : lines_(lines) {
    // Scans from the end; if no line holds a value, lastValueLine_ stays -1 and every value the
    // cursor reads is past the end.
    for (std::size_t i = lines.size(); i > 0; --i) {
        if (HasValue(lines[i - 1])) {
            lastValueLine_ = static_cast<std::ptrdiff_t>(i - 1);
            break;
        }
    }
}

std::string InputFileCursor::TakeLine() {
    // Past the end pos_ no longer advances, so repeated calls keep returning "".
    if (pos_ >= lines_.size()) return {};
    return lines_[pos_++];
}

void InputFileCursor::BeginDataLine() {
    // The index is recorded even past the end, where values_ stays empty and NextValue's
    // comparison with lastValueLine_ decides.
    dataLine_ = static_cast<std::ptrdiff_t>(pos_);
    values_.clear();
    next_ = 0;
    if (pos_ < lines_.size()) values_ = SplitValues(lines_[pos_++]);
}

std::string_view InputFileCursor::NextValue() {
    if (next_ < values_.size()) return values_[next_++];
    if (dataLine_ >= lastValueLine_) {
        readPastEnd_ = true;
        return {};
    }
    throw KorvaneError("Line " + IntToText(dataLine_ + 1) +
                       " of the input file ends before all its values were read.");
}

double InputFileCursor::Real() {
    std::string_view text = NextValue();
    // SplitValues never yields an empty value, so an empty view means only that the file has no
    // more values.
    if (text.empty()) return 0.0;
    double value = 0.0;
    if (!TryTextToFloat(text, '.', value)) throw ConversionError::NotAFloat(Quoted(text));
    return value;
}

std::uint8_t InputFileCursor::Key() {
    std::string_view text = NextValue();
    if (text.empty()) return 0;
    std::int32_t value = 0;
    if (!TryTextToInt(text, value)) throw ConversionError::NotAnInteger(Quoted(text));
    if (value < 0 || value > 255) throw RangeError();
    return static_cast<std::uint8_t>(value);
}
