#pragma once
// The model's run state: the variables that every routine of the model shares.
// Only what InitRunState and LoadRunInputs name is reset at the start of a run;
// everything else lives as long as the program, which the year-by-year series
// relies on to carry the soil and groundwater state from one call to the next.
//
// Units: water quantities in m3 per season per m2 of the area the symbol names
// (metres per season), salinities in dS/m, depths in m (Dw positive below the
// surface), area fractions of the total area, durations in months.
#include <cstdint>
#include <string>

#include "platform/core/arrays.h"
#include "model/warning_list.h"
#include "platform/files/text_file.h"

// What the run (run/model_run.h) gives one call of the run driver: the files
// it is named after and the series' state it reads, as the run holds them.
struct TModelCall {
    std::string InputFile;        // the input file of the Save/run: a run in one go's files are named after it
    std::string SeriesFileName;   // a series' first input file: every yearly run's files are named after it
    bool AnnualMode = false;      // the call is a year of a series
    std::int32_t AnnualStep = 0;  // the year of the series it computes
};

// The state one yearly run of a series leaves for the next (held in memory only).
struct TSavedYearState {
    double Dw = 0;      // water-table depth, m
    double CrA = 0;     // root-zone salinity slot A after the year-end conversion, dS/m
    double CrB = 0;     // slot B, dS/m
    double CrU = 0;     // slot U, dS/m
    double Cxa = 0;     // transition zone above drain level, dS/m
    double Cxb = 0;     // transition zone below drain level, dS/m
    double Cxf = 0;     // transition zone as one layer, dS/m
    double Cqf = 0;     // aquifer, dS/m
    double Zs = 0;      // salt stored above the soil surface, m.dS/m
    double AcPrev = 0;  // Ac of the year just computed
    double BcPrev = 0;  // Bc of the year just computed
    double UcPrev = 0;  // Uc of the year just computed
    double Dd = 0;      // the data set's drain depth, m
    std::uint8_t AnnualPhase = 0;  // the data set's AnnualPhase (0 during a series)
    std::uint8_t Kd = 0;           // the data set's drainage key
    std::uint8_t Ky = 0;           // the data set's Ky (1)
    std::uint8_t YearsDone = 0;    // years completed in the series so far
};

struct TRunState {
    // --- working copies of the inputs (LoadRunInputs) ---
    double CAmax = 0, CBmax = 0;  // root-zone salinity thresholds of the farmers' responses, dS/m
    double Dc = 0;                // critical water-table depth for capillary rise, m
    double Cic = 0;               // salinity of the incoming canal water, dS/m
    double Ch = 0;                // salinity of the incoming groundwater, dS/m
    double Cp = 0;                // salinity of the rain, dS/m
    double Dw = 0;                // water-table depth, m (negative above the surface)
    double Cxf = 0;               // transition zone as one layer, dS/m
    double Cxa = 0;               // transition zone above drain level, dS/m
    double Cxb = 0;               // transition zone below drain level, dS/m
    double Cqf = 0;               // aquifer, dS/m
    SeasonArray A, B;             // fractions under group A and B crops
    SeasonArray U;                // unirrigated fraction
    SeasonArray Io;               // bypass through the canal system, per m2 total area
    SeasonArray Lc;               // canal percolation, per m2 total area
    SeasonArray IaA;              // irrigation of A land incl. reused and well water, per m2 A area
    SeasonArray IaB;              // irrigation of B land incl. reused and well water, per m2 B area
    SeasonArray GuIrr;            // reused drain water per m2 irrigated area
    SeasonArray GwIrr;            // pumped well water per m2 irrigated area
    SeasonArray Ts;               // season duration, months
    SeasonArray Fw;               // fraction of the well water used for irrigation
    SeasonArray Gi, Go;           // horizontal groundwater inflow and outflow, per m2 total area
    SeasonArray Pp;               // rain, per m2 total area
    SeasonArray SoA, SoB;         // surface drainage from A and B land, per m2 of that land
    SeasonArray SiU, SoU;         // surface inflow into and runoff from U land, per m2 U area
    SeasonArray FsA, FsB, FsU;    // storage efficiencies of the root zone, fraction
    SeasonArray Frd;              // reduction factor of the drainage function, 0..1

    // --- inputs as the data set gives them (InitRunState) ---
    SeasonArray A0, B0;           // the given area fractions
    SeasonArray IaAIn, IaBIn;     // irrigation before the shares of reused and well water
    SeasonArray GwIn, GuIn;       // pumped well water and reused drain water, per m2 total area
    double InitialDw = 0;         // water-table depth at the start of the run, m
    double DwPrev = 0;            // water-table depth at the start of the season step, m
    SeasonArray EpU0;             // EpU before the salinity reduction (first year of a series)

    // --- counters and keys ---
    std::int32_t NumYears = 0;    // years computed by this call
    std::int32_t StepNo = 0;      // season step, 1..Ns*NumYears; 0 for the year-0 blocks
    std::int32_t Season = 0;      // season of the current step, 1..Ns
    std::int32_t KrInit = 0;      // rotation key at the start of the run
    std::int32_t KrSeries = 0;    // rotation key at the start of the series
    std::int64_t WaterTableSteps = 0;  // 1 mm steps of the water table made by this call so far

    // --- rotation state ---
    double Ac = 0, Bc = 0, Uc = 0;              // fractions permanently under A, B and unirrigated
    double AcPrev = 0, BcPrev = 0, UcPrev = 0;  // their values of the previous year
    double dAc = 0, dBc = 0, dUc = 0;           // their changes at a year end

    // --- seasonal water results ---
    double EaA = 0, EaB = 0, EaU = 0;           // actual evapotranspiration, per m2 of that land
    double LrA = 0, LrB = 0, LrU = 0, LrT = 0;  // percolation from the root zone (LrT per m2 total)
    double RrA = 0, RrB = 0, RrU = 0, RrT = 0;  // capillary rise into the root zone (RrT per m2 total)
    double Is = 0;                              // irrigation supply by the canal, per m2 total area
    double It = 0;                              // total irrigation supply, per m2 total area
    double Ga = 0, Gb = 0, Gd = 0;              // subsurface drainage from above / below drain level, total

    // --- seasonal salt results ---
    double CrA = 0, CrB = 0, CrU = 0, CrStar = 0;              // root-zone salinity slots, dS/m
    double CrAPrev = 0, CrBPrev = 0, CrUPrev = 0, CrStarPrev = 0;  // the slots before the salt balance
    double Zs = 0;                // salt stored above the soil surface (>= 0), m.dS/m
    double Ci = 0;                // salinity of the irrigation water, dS/m
    double Cd = 0;                // salinity of the drainage water, dS/m
    double Cw = 0;                // salinity of the well water, dS/m
    std::int32_t CwFlag = 0;      // 0 or 1

    // --- efficiencies ---
    double FfA = 0, FfB = 0, FfT = 0;  // field irrigation efficiencies, fraction
    double JsA = 0, JsB = 0;           // irrigation sufficiencies, fraction

    // --- flags of one run ---
    bool RotationResponseFlag = false;  // the farmers' responses changed the rotation
    bool StillBusyShown = false;        // the first progress line was added
    bool AlmostDoneShown = false;       // the second progress line was added

    // --- once-only flags (cleared only by ClearOnceOnlyWarningFlags) ---
    bool WarningHeaderWritten = false;
    bool KrChangeReported = false;
    bool IrrigationReducedReported = false;
    bool PumpingReducedReported = false;
    bool AreaReducedReported = false;
    IndexedArray<bool, 1, 4> DrainReuseWarned;  // per season index

    // --- the call and the saved state ---
    TModelCall Call;                  // what the run gave the call under way (RunCalculation)
    std::string FilesBase;            // the name the call's files are formed from (.res, .frq, .trf) and print (.RES, .INP)
    TSavedYearState SavedYearState;   // the carry-over between the yearly runs of a series

    // ===== block for the salt balances (root zone, deeper layers, rotation, responses) =====
    double LeachedSalt = 0;  // salt carried by percolation into the transition zone, per m2 total area
    // ===== end of the salt-balance block =====

    // ===== block for the result and frequency files =====
    // ===== end of the result-file block =====
};

// The one run state of the program.
extern TRunState RunState;

// The year of the current season step, as its block and its warnings print it:
// 0 for the year-0 blocks, then counted on from the years a series has done.
// Reads StepNo of the run state, the model's YearsDone and the data set's Ns (at least 1).
int BlockYear();

// The model's files (model/output_files.h) under the names its writers use:
// the warning list of the run (a series' from its first year to its end), the
// result, frequency and marker files of the call under way.
extern TWarningList WarnFile;   // Warning.lst
extern TextWriter& ResFile;     // result file (.res)
extern TextWriter& FrqFile;     // frequency file (.frq)
extern TextWriter& TrfFile;     // end-of-run marker (.trf)

// The unirrigated fraction 1 - A - B per season that the input page computes at Save.
extern SeasonArray UInput;
