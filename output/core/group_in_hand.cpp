#include "output/core/group_in_hand.h"

IndexedArray<bool, 1, 7> SeriesPresent{};
