// The input-file writer: the current layout, with the layout key 99.
#include "dataset/input_file_writer.h"

#include <cstdint>

#include "dataset/input_file_layout.h"
#include "platform/core/errors.h"
#include "platform/core/number_text.h"
#include "platform/core/services.h"
#include "platform/files/text_file.h"

namespace {

// Builds one data line of fixed-width fields. A value wider than its field
// takes the room it needs; when it would then touch the value before it, one
// blank goes in between, so that every written line can be read back.
class DataLine {
public:
    DataLine& Blanks(int n) {
        text_.append(static_cast<std::size_t>(n), ' ');
        return *this;
    }
    DataLine& Real(double value, int width, int decimals) {
        return Value(FormatFixed(value, width, decimals));
    }
    DataLine& Key(std::uint8_t key) { return Value(IntToText(key)); }
    DataLine& Text(const char* text) { return Value(text); }
    const std::string& Str() const { return text_; }

private:
    DataLine& Value(const std::string& field) {
        if (!text_.empty() && text_.back() != ' ' && !field.empty() && field.front() != ' ') text_.push_back(' ');
        text_ += field;
        return *this;
    }
    std::string text_;
};

// A title is one line of the file: a line break inside it would shift every
// following line, so it is written as a blank.
std::string OneLine(std::string title) {
    for (char& c : title)
        if (c == '\r' || c == '\n') c = ' ';
    return title;
}

std::string SeasonValues(int lead, int ns, const SeasonArray& x, int width, int decimals) {
    DataLine line;
    line.Blanks(lead);
    for (int s = 1; s <= ns; ++s) line.Real(x[s], width, decimals);
    return line.Str();
}

std::string SeasonPairs(int lead, int ns, const SeasonArray& x, const SeasonArray& y, int width, int decimals) {
    DataLine line;
    line.Blanks(lead);
    for (int s = 1; s <= ns; ++s) line.Real(x[s], width, decimals).Real(y[s], width, decimals);
    return line.Str();
}

}  // namespace

std::vector<std::string> InputFileLines(const TDataMod& d) {
    const int ns = d.Ns;
    std::vector<std::string> out;
    auto labelAndData = [&](int inputLine, const std::string& data) {
        out.push_back(InputLabelLine(inputLine, ns));
        out.push_back(data);
    };

    out.push_back(OneLine(d.Title1));
    out.push_back(OneLine(d.Title2));

    labelAndData(1, DataLine()
                        .Blanks(4).Real(d.Area, 8, 1)
                        .Blanks(4).Key(d.Ns)
                        .Blanks(7).Key(d.Kd)
                        .Blanks(7).Key(d.Kf)
                        .Blanks(7).Key(d.Kr)
                        .Blanks(7).Key(d.Krf)
                        .Str());
    labelAndData(2, DataLine()
                        .Blanks(8).Key(d.Ny)
                        .Blanks(6).Key(d.Ky)
                        .Blanks(7).Text("99")
                        .Blanks(9).Real(d.CAmax, 8, 1).Real(d.CBmax, 8, 1)
                        .Str());
    labelAndData(3, SeasonValues(3, ns, d.Ts, 8, 1));
    labelAndData(4, SeasonPairs(4, ns, d.A, d.B, 8, 2));
    labelAndData(5, SeasonPairs(1, ns, d.RcA, d.RcB, 8, 0));
    labelAndData(6, SeasonPairs(5, ns, d.Lc, d.Io, 8, 3));
    labelAndData(7, SeasonPairs(5, ns, d.IaA, d.EpA, 8, 3));
    labelAndData(8, SeasonPairs(5, ns, d.IaB, d.EpB, 8, 3));
    labelAndData(9, SeasonPairs(5, ns, d.Pp, d.EpU, 8, 3));
    labelAndData(10, SeasonPairs(4, ns, d.FsA, d.FsB, 8, 2));
    labelAndData(11, SeasonValues(4, ns, d.FsU, 8, 2));
    labelAndData(12, SeasonPairs(5, ns, d.Gi, d.Go, 8, 3));
    labelAndData(13, SeasonPairs(5, ns, d.SiU, d.SoU, 8, 3));
    labelAndData(14, SeasonPairs(5, ns, d.SoA, d.SoB, 8, 3));
    labelAndData(15, SeasonPairs(5, ns, d.Gw, d.Fw, 8, 3));

    {
        DataLine l16;
        l16.Blanks(4).Real(d.Dr, 8, 2).Real(d.Ptr, 8, 2).Real(d.Dx, 8, 2).Real(d.Ptx, 8, 2);
        if (d.Dq > kWideDq)
            l16.Real(d.Dq, 9, 2).Real(d.Ptq, 7, 2);
        else
            l16.Real(d.Dq, 8, 2).Real(d.Ptq, 8, 2);
        labelAndData(16, l16.Str());
    }
    labelAndData(17, DataLine()
                         .Blanks(5).Real(d.Per, 8, 3).Real(d.Flr, 7, 2)
                         .Real(d.Pex, 9, 3).Real(d.Flx, 7, 2)
                         .Real(d.Peq, 9, 3).Real(d.Flq, 7, 2)
                         .Str());
    {
        const bool wideCh = d.Ch >= kWideSalinity;
        labelAndData(18, DataLine()
                             .Blanks(d.Cx0 >= kWideSalinity ? 4 : 3)
                             .Real(d.Cx0, 8, 1)
                             .Real(d.Cq0, 8, 1)
                             .Real(d.Cic, d.Cq0 >= kWideSalinity ? 7 : 8, 1)
                             .Real(d.Ch, wideCh ? 9 : 8, 1)
                             .Real(d.Cp, wideCh ? 7 : 8, 1)
                             .Str());
    }
    labelAndData(19, DataLine()
                         .Blanks(3).Real(d.CA0, 8, 1).Real(d.CB0, 8, 1).Real(d.CU0, 8, 1)
                         .Real(d.Dw0, 9, 2).Real(d.Dc, 8, 2)
                         .Str());

    if (d.Kd == 1) {
        DataLine l20;
        l20.Blanks(4).Real(d.Dd, 8, 2).Real(d.QH1, 10, 4).Real(d.QH2, 8, 4);
        for (int s = 1; s <= ns; ++s) l20.Real(d.Gu[s], s == 1 ? 7 : 8, 3);
        labelAndData(20, l20.Str());

        DataLine l21;
        l21.Blanks(3).Real(d.Cxa0, 8, 1).Real(d.Cxb0, 8, 1).Blanks(1);
        for (int s = 1; s <= ns; ++s) l21.Real(d.Frd[s], 8, 2);
        labelAndData(21, l21.Str());
    }
    return out;
}

bool TDataMod::WriteInputFile(const std::string& fileName) {
    // Every line is formatted before the file is touched, so a value that
    // cannot be written leaves the old file as it was.
    std::vector<std::string> lines;
    try {
        lines = InputFileLines(*this);
    } catch (const KorvaneError& e) {
        ShowMessage(e.what());
        return false;
    }

    // The file is put in place only when complete: a partial input file would
    // read back as an older layout with zeros in place of the lost values, and
    // a failed save keeps the earlier file.
    TextWriter file;
    try {
        file.Open(fileName, TextWriter::Mode::Replace);
    } catch (const InOutError&) {
        ShowMessage(WriterCannotOpenMessage(fileName));
        return false;
    }
    try {
        for (const std::string& line : lines) file.WriteLine(line);
        file.Close();
    } catch (const InOutError& e) {
        // The cause and the file it concerns, as korvane-run names them.
        ShowMessage(MessageNamingFile(e));
        return false;
    }
    return true;
}
