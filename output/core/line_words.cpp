/*
 * Text helpers that treat only space and tab as blanks. Words walks a line by calling WordAt again
 * and again with one shared position, and stops at the first empty word, which can only occur once
 * the rest of the line is blank.
 */
#include "output/core/line_words.h"

#include <algorithm>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

bool StartsWith(const std::string& line, std::string_view start) {
    return line.size() >= start.size() && line.compare(0, start.size(), start) == 0;
}

std::string WithoutBlanks(std::string_view text) {
    std::string out;
    for (char c : text)
        if (!IsBlank(c)) out.push_back(c);
    return out;
}

std::string Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    // The find_last_not_of call cannot give npos once a non-blank was found; for example "  ab "
    // gives first 2 and last 3, so a length of 2.
    return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

std::string WordAt(const std::string& line, std::size_t& pos) {
    // A position past the end is clamped so that substr never throws; the word is then empty.
    pos = std::min(pos, line.size());
    while (pos < line.size() && IsBlank(line[pos])) ++pos;
    const std::size_t start = pos;
    while (pos < line.size() && !IsBlank(line[pos])) ++pos;
    return line.substr(start, pos - start);
}

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    for (std::size_t pos = 0;;) {
        std::string word = WordAt(line, pos);
        if (word.empty()) return words;
        words.push_back(std::move(word));
    }
}
