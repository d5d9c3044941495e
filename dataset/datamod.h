#pragma once
// The data module: the one container of data that every subsystem shares.
// It holds the input data set field for field as the input file holds it,
// the title lines, the current file name, the buffers that the file readers
// fill, and the input-file reader's layout state. Fields are read and
// assigned directly through the global DataMod. The state of a year-by-year
// series is the run's (run/model_run.h), the model's counters the model's
// (model/model_counters.h): no data set assigned anew touches them.
// At creation every number is 0, every text and line set empty, every flag false.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/arrays.h"

class TDataMod {
public:
    // --- file names ---
    std::string FileName;        // the current file name, the one Print sends (input, result, group file ...)

    // --- titles ---
    std::string Title1;  // first title line of the input file
    std::string Title2;  // second title line

    // --- buffers of output groups and text files ---
    std::string GroupTitle1;   // first description line of the output group; first graph title
    std::string GroupTitle2;   // second description line; second graph title
    std::string GroupHeading;  // column-heading line of the group table
    std::string GroupSource;   // the "Data from" line of the current group
    DataSetVar Series;         // value columns of the output group; -1 = not applicable
    std::int32_t RowCount = 0; // season rows in Series (years times seasons)
    LineSet Lines;             // lines of the text file last read for display, or the group table
    LineSet ErrorLines;        // lines of Error.lst
    LineSet WarningLines;      // lines of Warning.lst
    std::int32_t LineCount = 0;  // lines of the file last read

    bool NotGroupFile = false;    // the file opened as a group file lacks the "Data from" line

    // --- scalar inputs and keys ---
    double Area = 0;               // total area, ha
    std::uint8_t Kd = 0;           // subsurface drainage: 1 present, 0 absent
    std::uint8_t Kf = 0;           // farmers' responses: 1 on, 0 off
    std::uint8_t Kr = 0;           // rotation key: entered 0..7, reclassified 0..7 or 10
    std::uint8_t Krf = 0;          // rotation type subject to farmers' responses (1) or not (0)
    std::uint8_t Ns = 0;           // seasons per year, 1..4
    std::uint8_t Ny = 0;           // years, 1..99
    std::uint8_t Ky = 0;           // year-by-year calculation: 1 on, 0 off
    std::uint8_t FormatKey = 0;    // layout of the input file read last: 99 = current

    // --- per-season inputs ---
    SeasonArray Ts;   // season duration, months
    SeasonArray A;    // fraction of total area under group-A crops
    SeasonArray B;    // fraction under group-B crops
    SeasonArray RcA;  // 1 when the A crops are submerged rice, else 0
    SeasonArray RcB;  // the same for B
    SeasonArray Lc;   // canal percolation, m3/season per m2 total area
    SeasonArray Io;   // canal bypass outflow, m3/season per m2 total area
    SeasonArray IaA;  // field irrigation of A land, m3/season per m2 A area
    SeasonArray EpA;  // potential evapotranspiration of A crops, m3/season per m2 A area
    SeasonArray IaB;  // field irrigation of B land, m3/season per m2 B area
    SeasonArray EpB;  // potential evapotranspiration of B crops, m3/season per m2 B area
    SeasonArray Pp;   // rainfall, m3/season per m2 total area
    SeasonArray EpU;  // potential evapotranspiration of U land, m3/season per m2 U area
    SeasonArray FsA;  // storage efficiency of irrigation and rain in the A root zone, fraction
    SeasonArray FsB;  // the same for B land
    SeasonArray FsU;  // storage efficiency of rain in the U root zone, fraction
    SeasonArray Gi;   // horizontal groundwater inflow, m3/season per m2 total area
    SeasonArray Go;   // horizontal groundwater outflow, m3/season per m2 total area
    SeasonArray SiU;  // surface inflow into U land, m3/season per m2 U area
    SeasonArray SoU;  // surface runoff from U land, m3/season per m2 U area
    SeasonArray SoA;  // surface drainage from A land, m3/season per m2 A area
    SeasonArray SoB;  // surface drainage from B land, m3/season per m2 B area
    SeasonArray Gw;   // groundwater pumped from wells, m3/season per m2 total area
    SeasonArray Fw;   // fraction of pumped well water used for irrigation
    SeasonArray Gu;   // subsurface drainage water reused for irrigation, m3/season per m2 total area
    SeasonArray Frd;  // reduction factor of the drainage function, 0..1

    // --- scalar inputs (continued) ---
    double Dr = 0;     // thickness of the root zone, m
    double Ptr = 0;    // total pore space of the root zone, fraction
    double Dx = 0;     // thickness of the transition zone, m
    double Ptx = 0;    // total pore space of the transition zone
    double Dq = 0;     // thickness of the aquifer, m
    double Ptq = 0;    // total pore space of the aquifer
    double Per = 0;    // effective porosity of the root zone
    double Flr = 0;    // leaching efficiency of the root zone
    double Pex = 0;    // effective porosity of the transition zone
    double Flx = 0;    // leaching efficiency of the transition zone
    double Peq = 0;    // effective porosity of the aquifer
    double Flq = 0;    // leaching efficiency of the aquifer
    double Cx0 = 0;    // initial salinity of the transition zone, dS/m
    double Cq0 = 0;    // initial salinity of the aquifer, dS/m
    double Cic = 0;    // salinity of the incoming canal water, dS/m
    double Ch = 0;     // salinity of the incoming groundwater, dS/m
    double Cp = 0;     // salinity of the rain water, dS/m
    double CA0 = 0;    // initial root-zone salinity of A land at field saturation, dS/m
    double CB0 = 0;    // the same for B land
    double CU0 = 0;    // the same for U land
    double Dw0 = 0;    // initial depth of the water table, m (negative above the surface)
    double Dc = 0;     // critical depth of the water table for capillary rise, m
    double CAmax = 0;  // highest root-zone salinity of A land the farmers accept, dS/m
    double CBmax = 0;  // the same for B land
    double Dd = 0;     // depth of the subsurface drains, m
    double QH1 = 0;    // drain discharge per unit height above drain level, m/day per m
    double QH2 = 0;    // drain discharge per squared height, m/day per m2
    double Cxa0 = 0;   // initial salinity of the transition zone above drain level, dS/m
    double Cxb0 = 0;   // initial salinity below drain level, dS/m

    // --- group buffers (continued) ---
    IndexedArray<ShortString<12>, 1, kGroupColumns> GroupValue;  // text fields of one row
    std::int32_t SeriesCount = 0;  // columns of the output group, 1..8
    ShortString<5> GroupKey;       // key of the output group

    // --- time frame and file of the group in hand ---
    // The group's own, set by the extraction or the group file it came from,
    // so that an input file opened or saved since (which writes Ns, Ny, Ts,
    // FileName and LineCount) changes neither its table, its file nor its graph.
    std::uint8_t GroupNs = 0;         // seasons per year, 1..4
    std::uint8_t GroupNy = 0;         // years, year 0 included
    SeasonArray GroupTs;              // season durations, months
    std::string GroupFileName;        // the result or group file it came from; the graph's footer
    std::int32_t GroupLineCount = 0;  // lines of Lines that hold the text in hand (table, frequency text, group file)

    // --- input-file reader state ---
    bool Line1Short = false;  // the file read last lacked Krf on line 1
    bool Line2Short = false;  // the file read last lacked CAmax and CBmax on line 2

    // --- operations of the input data set (dataset/) ---
    // Each shows its own messages through ShowMessage, lets no exception
    // escape, and closes its file on every path. On false the caller stops.

    // Reads the input file named by FileName (current or older layout) into the
    // data set; LineCount := its number of lines. Returns false when the file
    // could not be opened, a value could not be read, or the file has no
    // seasons or is cut short ("The input file is not correct, select
    // another"). Only a file read to its end changes the data set (titles,
    // input fields, FormatKey, Line1Short, Line2Short, LineCount): after a
    // failure every field is as it was before the call.
    bool ReadInputFile();
    // Writes the data set to `fileName` in the current layout, replacing it.
    // Returns false when the file could not be opened or written (message
    // shown); the file is replaced only when complete, so a failed write
    // leaves the earlier file as it was.
    bool WriteInputFile(const std::string& fileName);
    // The lists are the run's report for whoever reads the folder; the run
    // itself takes them in from memory, never read back from the folder.
    // The text of the warning list kept by the run: found := it has 3 or more
    // lines; then WarningLines := all its lines and count := their number,
    // otherwise both stay as they were. Returns false (message shown, found
    // := false, nothing else changed) when it is too long.
    bool ReadWarningText(const std::string& text, bool& found, std::int32_t& count);
    // The same for the lines of the error list the run's own check found, into ErrorLines.
    bool TakeErrorLines(const std::vector<std::string>& lines, bool& found, std::int32_t& count);

    // --- run workflow and output page ---
    // Shows the text in a Yes/No box; true only for Yes (mainwindow/datamod_ask.cpp).
    bool AskYesNo(const std::string& text);
    // Reads a whole text file into Lines and LineCount; false (after a message)
    // when it cannot be opened (output/core/read_text_file.cpp).
    bool ReadTextFile(const std::string& fileName);
    // --- end of run workflow and output page ---

    // --- output groups and group files (output/core/) ---
    // Extracts the section "CrA", "Cxf", "Gd", "LrA", "RrA", "It", "FfA" or "A"
    // from the result file FileName, read under that very name, into the group
    // in hand (Series, RowCount, SeriesCount), its time frame (GroupNs,
    // GroupNy, GroupTs) and GroupFileName. Returns false after a message when
    // the file cannot be opened or is not a correct result file, or a value is
    // no number; the group in hand and its time frame are then unchanged.
    bool ReadOutputGroup(const std::string& sectionKey);
    // A number text in either decimal separator; throws ConversionError.
    double StrToFloatAnySep(const std::string& text);
    // Writes the group in hand as a group file (CR LF lines). Returns false
    // after the "could not be opened" message when it cannot be written; an
    // earlier file of that name is then as it was.
    bool WriteGroupFile(const std::string& fileName);
    // Writes the GroupLineCount lines of Lines (the text in hand, such as the
    // frequency text) unchanged; false as WriteGroupFile.
    bool WriteLines(const std::string& fileName);
    // Reads the group file FileName into the group in hand, its time frame
    // and GroupFileName; NotGroupFile := the file does not begin with the
    // source line (nothing else changed then). Returns false after a message
    // naming the file and the defect when it cannot be read, lacks a part of
    // the layout or a cell is no number; the group in hand is then unchanged.
    bool ReadGroupFile();
    // --- end of output groups and group files ---
};

// The one instance, alive from start-up to the end of the program.
extern TDataMod DataMod;
