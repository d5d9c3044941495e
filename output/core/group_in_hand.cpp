/*
 * Holds the one definition of SeriesPresent, value-initialized until a group is extracted or
 * opened.
 */
#include "output/core/group_in_hand.h"

ColumnFlags SeriesPresent{};
