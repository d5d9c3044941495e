#include "dataset/datamod.h"

// Created before any window, alive until the program ends.
TDataMod DataMod;
