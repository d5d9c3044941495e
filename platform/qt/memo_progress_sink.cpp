/*
 * Adds each progress line at the memo's end, scrolled into view.
 */
#include "platform/qt/memo_progress_sink.h"

#include <QScrollBar>

void MemoProgressSink::AddProgressLine(const std::string& line) {
    // Null before SetMemo or once the memo is destroyed; the line is then dropped.
    if (memo_.isNull()) return;
    memo_->appendPlainText(QString::fromStdString(line));
    memo_->verticalScrollBar()->setValue(memo_->verticalScrollBar()->maximum());
    if (memo_->isVisible()) memo_->repaint();
}
