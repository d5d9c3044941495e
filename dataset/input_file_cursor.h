#pragma once
// Walks the lines of an input file the way its reader needs: whole lines for
// the titles and labels, and data lines split into values at blanks and tabs.
// Values are read strictly: a text that is not a number is a conversion
// error, never a NaN, an infinity or a truncated value. Once no value is left
// anywhere in the file, every further value reads as 0 (the end of an older,
// shorter file); a data line that ends early with more values further down is
// an error, because the values that follow would land in the wrong fields.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class InputFileCursor {
public:
    explicit InputFileCursor(const std::vector<std::string>& lines);

    // The next line whole ("" past the end), e.g. a title or a label.
    std::string TakeLine();
    void SkipLine() { TakeLine(); }

    // Makes the next line the current data line.
    void BeginDataLine();
    // Values not yet read on the current data line.
    std::size_t ValuesLeft() const { return values_.size() - next_; }

    // The next value of the current data line as a real written with a point.
    double Real();
    // The next value as an 8-bit unsigned key; outside 0..255 a RangeError.
    std::uint8_t Key();

    // A value has been read as 0 because the file had no more values.
    bool ReadPastEnd() const { return readPastEnd_; }

private:
    // The next value's text, or an empty view when the file holds no more values.
    std::string_view NextValue();

    const std::vector<std::string>& lines_;
    std::size_t pos_ = 0;              // index of the next line to take
    std::ptrdiff_t lastValueLine_ = -1;  // index of the last line with any value
    std::ptrdiff_t dataLine_ = -1;     // index of the current data line
    std::vector<std::string_view> values_;
    std::size_t next_ = 0;
    bool readPastEnd_ = false;
};
