#pragma once
// The program's checked array types. Seasons are indexed 1 to 4 and output-group
// columns 1 to 8 by the program's own numbers; growable sets from 0. Every index
// outside its bounds is a RangeError, never a silent read past the end.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/errors.h"

// A fixed array indexed First..Last.
template <typename T, int First, int Last>
class IndexedArray {
public:
    static constexpr int kFirst = First;
    static constexpr int kLast = Last;

    T& operator[](int i) { return items_[Check(i)]; }
    const T& operator[](int i) const { return items_[Check(i)]; }

    bool operator==(const IndexedArray& other) const = default;

private:
    static std::size_t Check(int i) {
        if (i < First || i > Last) throw RangeError();
        return static_cast<std::size_t>(i - First);
    }
    std::array<T, Last - First + 1> items_{};
};

// One double per season of the year, seasons 1 to 4.
using SeasonArray = IndexedArray<double, 1, 4>;

// A growable array indexed from 0 with checked access.
template <typename T>
class GrowableArray {
public:
    T& operator[](std::int32_t i) { return items_[Check(i)]; }
    const T& operator[](std::int32_t i) const { return items_[Check(i)]; }

    std::int32_t Length() const { return static_cast<std::int32_t>(items_.size()); }
    // Sets the length; new elements are value-initialised, kept ones unchanged.
    void SetLength(std::int32_t n) {
        if (n < 0) throw RangeError();
        items_.resize(static_cast<std::size_t>(n));
    }
    void Append(T value) { items_.push_back(std::move(value)); }
    void Clear() { items_.clear(); }

    const std::vector<T>& Items() const { return items_; }
    std::vector<T>& Items() { return items_; }

    bool operator==(const GrowableArray& other) const = default;

private:
    std::size_t Check(std::int32_t i) const {
        if (i < 0 || static_cast<std::size_t>(i) >= items_.size()) throw RangeError();
        return static_cast<std::size_t>(i);
    }
    std::vector<T> items_;
};

// One value series: one value per season row of an output group.
using DataSetR = GrowableArray<double>;
// The columns of one output group, indexed 1 to 8: seven for most groups,
// and the root-zone salinities' eighth, C3* (the rest of rotation key 3).
inline constexpr int kGroupColumns = 8;
// One item per column of an output group, columns 1 to 8.
template <typename T>
using PerColumn = IndexedArray<T, 1, kGroupColumns>;
using DataSetVar = PerColumn<DataSetR>;
// One flag per column of an output group.
using ColumnFlags = PerColumn<bool>;
// Lines of a text file or of a table built for display.
using LineSet = GrowableArray<std::string>;

// A text of at most N characters: longer texts are cut on assignment.
template <std::size_t N>
class ShortString {
public:
    ShortString() = default;
    ShortString(const std::string& s) : text_(s.substr(0, N)) {}  // NOLINT: converts like a plain text
    ShortString(const char* s) : ShortString(std::string(s)) {}    // NOLINT
    ShortString& operator=(const std::string& s) { text_ = s.substr(0, N); return *this; }
    const std::string& Str() const { return text_; }
    operator const std::string&() const { return text_; }  // NOLINT
    bool operator==(const ShortString& other) const = default;

private:
    std::string text_;
};
