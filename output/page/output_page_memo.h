#pragma once
// Filling a memo with many lines in one go: one text assignment instead of a
// line at a time, so a result file of ten thousand lines appears at once.
#include <cstdint>
#include <string>
#include <vector>

#include <QPlainTextEdit>

#include "platform/core/arrays.h"

// Replaces the memo's text with the first `count` lines of `lines`.
void SetMemoLines(QPlainTextEdit* memo, const LineSet& lines, std::int32_t count);
// Replaces the memo's text with the given lines.
void SetMemoLines(QPlainTextEdit* memo, const std::vector<std::string>& lines);
// The memo's text as lines (one per paragraph).
std::vector<std::string> MemoLines(const QPlainTextEdit* memo);
