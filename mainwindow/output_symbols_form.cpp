/*
 * Builds the read-only list of output symbols in a fixed-pitch font and sizes it to hold every
 * line, so the window's scroll area scrolls it rather than the memo itself. The memo's width and
 * height come from the font's metrics, and the window's width follows the memo's, up to a cap.
 */
#include "mainwindow/output_symbols_form.h"

#include <algorithm>

#include <QFontDatabase>
#include <QScrollBar>
#include <QTextBlock>

#include "resources/resource_texts.h"

TOutputSymbolsForm* OutputSymbolsForm = nullptr;

TOutputSymbolsForm::TOutputSymbolsForm(QWidget* parent) : TBaseForm(parent) {
    setObjectName("OutputSymbolsForm");
    setWindowTitle(QStringLiteral("Korvane output symbols"));

    OutputSymbolsScrollBox = new QScrollArea(this);
    OutputSymbolsScrollBox->setObjectName("OutputSymbolsScrollBox");
    // Not resizable, so the memo keeps the fixed size set below and the scroll box's bars move it.
    OutputSymbolsScrollBox->setWidgetResizable(false);
    setCentralWidget(OutputSymbolsScrollBox);

    OutputSymbolsMemo = new QPlainTextEdit;
    OutputSymbolsMemo->setObjectName("OutputSymbolsMemo");
    OutputSymbolsMemo->setReadOnly(true);
    OutputSymbolsMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    OutputSymbolsMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    OutputSymbolsMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    OutputSymbolsMemo->setFont(fixed);
    // A tab after a symbol reaches the column where the continuation lines
    // (16 blanks) begin.
    QFontMetricsF metrics(fixed);
    OutputSymbolsMemo->setTabStopDistance(metrics.horizontalAdvance(' ') * 16);
    QString text = OutputSymbolsText();
    // An empty resource text leaves only the title line.
    OutputSymbolsMemo->setPlainText(text.isEmpty() ? QStringLiteral("               LIST OF SYMBOLS OF OUTPUT DATA")
                                                   : text);
    // Tall enough for every line, wide enough for the longest: the scroll box scrolls.
    int lines = OutputSymbolsMemo->document()->blockCount();
    int widest = 0;
    for (QTextBlock b = OutputSymbolsMemo->document()->begin(); b.isValid(); b = b.next()) {
        QString line = b.text();
        // Tabs count as 16 blanks, matching the tab stop above.
        line.replace('\t', QString(16, ' '));
        widest = std::max(widest, static_cast<int>(metrics.horizontalAdvance(line)));
    }
    // For example, 40 lines at a spacing of 15 give 624 pixels.
    int height = static_cast<int>(lines * metrics.lineSpacing()) + 24;
    OutputSymbolsMemo->setFixedSize(std::max(widest + 40, 600), height);
    OutputSymbolsScrollBox->setWidget(OutputSymbolsMemo);

    // Wide enough that no line needs the horizontal scroll bar.
    int frame = OutputSymbolsScrollBox->verticalScrollBar()->sizeHint().width() + 2 * OutputSymbolsScrollBox->frameWidth();
    // For example, a memo 1000 wide plus its frame is capped at 960; the height is always 560.
    resize(std::min(OutputSymbolsMemo->width() + frame, 960), 560);
}
