#pragma once
// The guard of a yearly run: a call with Ky = 1 is the first yearly run of a
// new series (AnnualPhase = 1) or a later one of a series under way
// (YearsDone > 0). Any other would create the series' files anew and then
// restore a later year into them, after a header and no year 0.

// Throws KorvaneError, before any file is opened, for a yearly run that is neither.
void CheckYearlyRun();
