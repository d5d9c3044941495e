/*
 * Keeps the system separator and the current one as two globals; initialisation sets both, and
 * later changes touch only the current one.
 */
#include "platform/core/decimal_separator.h"

namespace {
char g_system = '.';
char g_current = '.';
}  // namespace

void InitSystemDecimalSeparator(char sep) {
    g_system = sep;
    g_current = sep;
}

char SystemDecimalSeparator() { return g_system; }
char DecimalSeparator() { return g_current; }
void SetDecimalSeparator(char sep) { g_current = sep; }
char OtherDecimalSeparator(char sep) { return sep == ',' ? '.' : ','; }
