/*
 * Fills a memo from a line list with one text assignment, the lines joined by newlines, and reads
 * a memo back as one string per text block. Both fill paths end in SetText, which also moves the
 * cursor to the start.
 */
#include "output/page/output_page_memo.h"

#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>

namespace {

void SetText(QPlainTextEdit* memo, const std::string& text) {
    // The view opens at its top, as a freshly filled memo does.
    memo->setPlainText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    memo->moveCursor(QTextCursor::Start);
}

}  // namespace

void SetMemoLines(QPlainTextEdit* memo, const LineSet& lines, std::int32_t count) {
    std::string text;
    std::size_t size = 0;
    // Each line's length plus one separator, one byte more than the joined text needs; a count
    // past the set's length throws RangeError from the checked index.
    for (std::int32_t i = 0; i < count; ++i) size += lines[i].size() + 1;
    text.reserve(size);
    for (std::int32_t i = 0; i < count; ++i) {
        if (i > 0) text.push_back('\n');
        text += lines[i];
    }
    SetText(memo, text);
}

void SetMemoLines(QPlainTextEdit* memo, const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text.push_back('\n');
        text += lines[i];
    }
    SetText(memo, text);
}

std::vector<std::string> MemoLines(const QPlainTextEdit* memo) {
    std::vector<std::string> out;
    const QTextDocument* doc = memo->document();
    // An empty memo has one empty block but holds no line.
    if (doc->isEmpty()) return out;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) out.push_back(b.text().toStdString());
    return out;
}
