#pragma once
// The small text tools of the result-file and group-file readers. A blank is
// a space or a tab.
#include <string>
#include <string_view>
#include <vector>

bool StartsWith(const std::string& line, std::string_view start);
// The text without any blank, wherever it stands.
std::string WithoutBlanks(std::string_view text);
// The text without blanks at either end.
std::string Trimmed(std::string_view text);
// The word that starts at or after `pos` (blanks skipped), and the position after it.
std::string WordAt(const std::string& line, std::size_t& pos);
// Every word of the line, in order.
std::vector<std::string> Words(const std::string& line);
