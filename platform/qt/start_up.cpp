/*
 * Records the system decimal separator, then resets C numeric formatting.
 */
#include "platform/qt/start_up.h"

#include <clocale>

#include <QLocale>

#include "platform/core/decimal_separator.h"

char ReadSystemDecimalSeparator() {
    QString point = QLocale::system().decimalPoint();
    // Any other separator falls back to '.'.
    if (point == QStringLiteral(",")) return ',';
    return '.';
}

char InitNumbersAfterApplication() {
    char sep = ReadSystemDecimalSeparator();
    InitSystemDecimalSeparator(sep);
    // Only LC_NUMERIC is reset; other categories keep the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    return sep;
}
