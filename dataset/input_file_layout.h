#pragma once
// The input file's fixed texts: label lines, the layout key and the messages
// of its reader and writer. The file is two title lines, then per numbered
// input line a label line and a data line (lines 20 and 21 only with Kd = 1).
#include <string>

#include "platform/core/extended.h"

// Layout key written on data line 2; any other key marks the oldest layout
// with a single line of storage efficiencies.
inline constexpr int kCurrentLayoutKey = 99;

// An input file with fewer lines than these (43 with Kd = 1, 39 otherwise)
// has the old data line 2 without the layout key.
inline constexpr int kCurrentLayoutLinesDrained = 43;
inline constexpr int kCurrentLayoutLinesUndrained = 39;

// The first characters of the label of input line 5 whenever Ns >= 1: a file
// without it predates the rice line.
inline constexpr const char* kRiceLabelStart = "5.      RcA1";

// CAmax and CBmax of a file whose data line 2 lacks them, dS/m.
inline constexpr double kDefaultMaxSalinity = 8.0;

// Dq above this is written 9:2 (and Ptq 7:2) so that a two-digit aquifer
// thickness keeps the columns of the other values.
inline constexpr Extended kWideDq = 9.999L;
// Salinities from this value on take one more character on data line 18.
inline constexpr Extended kWideSalinity = 10.0L;

inline constexpr const char* kOldRiceMessage =
    "This is an old input file. Please check the values of rice factors RcA and RcB in line 5.";
inline constexpr const char* kNotCorrectMessage = "The input file is not correct, select another";

// "The file "<name>"could not be opened. It may be dameged ..." (reader) and
// "... It may be damaged ..." (writer): the two texts differ on purpose.
std::string ReaderCannotOpenMessage(const std::string& fileName);
std::string WriterCannotOpenMessage(const std::string& fileName);

// Label line of input line `line` (1..21) for `ns` seasons (per-season cells
// for seasons 1 to ns).
std::string InputLabelLine(int line, int ns);
