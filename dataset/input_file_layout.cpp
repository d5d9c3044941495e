#include "dataset/input_file_layout.h"

#include "platform/core/errors.h"

namespace {

// One per-season label cell: the pieces of the cell with the season digit
// after each symbol, e.g. "   A1      B1   " for line 4, season 1.
struct CellPieces {
    const char* first;   // text before the first season digit
    const char* second;  // text between the digits, nullptr for one-symbol cells
    const char* tail;    // text after the last digit
};

// For season 2, {"   A", "      B", "   "} gives "   A2      B2   ".
std::string Cell(const CellPieces& p, int s) {
    std::string digit(1, static_cast<char>('0' + s));
    std::string cell = p.first + digit;
    if (p.second) cell += p.second + digit;
    return cell + p.tail;
}

std::string SeasonLabel(const char* prefix, const CellPieces& p, int ns) {
    std::string line = prefix;
    for (int s = 1; s <= ns; ++s) line += Cell(p, s);
    return line;
}

}  // namespace

std::string ReaderCannotOpenMessage(const std::string& fileName) {
    return "The file \"" + fileName + "\"" + "could not be opened. It may be " +
           "dameged or in use by another program.";
}

std::string WriterCannotOpenMessage(const std::string& fileName) {
    return "The file \"" + fileName + "\"" + "could not be opened. It " +
           "may be damaged or in use by another program.";
}

std::string InputLabelLine(int line, int ns) {
    switch (line) {
        case 1: return "1.      Area    Ns      Kd      Kf      Kr      Krf";
        case 2: return "2.      Ny      Ky      n.a.            CAmax   CBmax";
        // One-symbol cells such as Ts and FsU carry a single season digit because their second
        // piece is nullptr.
        case 3: return SeasonLabel("3.   ", {"   Ts", nullptr, "  "}, ns);
        case 4: return SeasonLabel("4.   ", {"   A", "      B", "   "}, ns);
        case 5: return SeasonLabel("5.   ", {"   RcA", "    RcB", " "}, ns);
        case 6: return SeasonLabel("6.   ", {"   Lc", "     Io", "  "}, ns);
        case 7: return SeasonLabel("7.   ", {"   IaA", "    EpA", " "}, ns);
        case 8: return SeasonLabel("8.   ", {"   IaB", "    EpB", " "}, ns);
        case 9: return SeasonLabel("9.   ", {"   Pp", "     EpU", " "}, ns);
        case 10: return SeasonLabel("10.  ", {"   FsA", "    FsB", " "}, ns);
        case 11: return SeasonLabel("11.  ", {"   FsU", nullptr, " "}, ns);
        case 12: return SeasonLabel("12.  ", {"   Gi", "     Go", "  "}, ns);
        case 13: return SeasonLabel("13.  ", {"   SiU", "    SoU", " "}, ns);
        case 14: return SeasonLabel("14.  ", {"   SoA", "    SoB", " "}, ns);
        case 15: return SeasonLabel("15.  ", {"   Gw", "     Fw", "  "}, ns);
        case 16: return "16.     Dr      Ptr     Dx      Ptx     Dq      Ptq";
        case 17: return "17.     Per     Flr     Pex     Flx     Peq     Flq";
        case 18: return "18.     Cx0     Cq0     Cic     Ch      Cp";
        case 19: return "19.     CA0     CB0     CU0     Dw0     Dc";
        case 20: return SeasonLabel("20.     Dd      QH1     QH2  ", {"   Gu", nullptr, "  "}, ns);
        case 21: return SeasonLabel("21.     Cxa0    Cxb0 ", {"   Frd", nullptr, " "}, ns);
        default: throw RangeError();
    }
}
