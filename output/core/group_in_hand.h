#pragma once
// The group in hand beside the data module's group fields (Series, RowCount,
// SeriesCount, GroupKey, titles, heading, source): which of its columns hold
// any value above 0. Filled when a group is extracted or a group file opened;
// the graph reads it.
#include "platform/core/arrays.h"

extern ColumnFlags SeriesPresent;
