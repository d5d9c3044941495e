#pragma once
// The progress memo as the model's progress sink: each line is added at the
// end of the memo and painted at once (the command that adds it keeps the
// message loop busy).
#include <QPlainTextEdit>
#include <QPointer>

#include "platform/core/services.h"

class MemoProgressSink : public ProgressSink {
public:
    void SetMemo(QPlainTextEdit* memo) { memo_ = memo; }
    QPlainTextEdit* Memo() const { return memo_; }
    void AddProgressLine(const std::string& line) override;

private:
    QPointer<QPlainTextEdit> memo_;
};
