#pragma once
// What the program does right after the application object exists, before
// any window: remember the system's decimal separator and put the C
// library's number formatting back to "C" (QApplication has switched it to
// the user's locale, which would turn every printf of a number into "3,50").
// Returns the separator remembered ('.' or ',').
char InitNumbersAfterApplication();

// The system's decimal separator as Qt reads it from the user's settings
// ('.' when it is neither '.' nor ',').
char ReadSystemDecimalSeparator();
