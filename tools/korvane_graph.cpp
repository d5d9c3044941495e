// korvane-graph: See graph and Save graph without windows, over the same
// scaling and drawing code the Graphics page runs (a tool for tests, not part
// of the program).
//
//   korvane-graph FILE.prn OUT.bmp                   the graph after Group file, saved as Save graph does
//   korvane-graph --category N RESULT.res OUT.bmp    the same after Go with category N (1 to 12)
//   korvane-graph --axes FILE.prn                    the scaling instead of the picture
//   korvane-graph --axes --category N RESULT.res
//   korvane-graph --open PICTURE OUT.bmp             a picture opened as Open graph does, saved as Save graph does
//   korvane-graph -h | --help                        the usage, on standard output
//
// --axes prints one item a line: "axis N D" (the value axis' intervals and
// decimals as drawn), "labels T|T|..." (the value-axis labels as drawn, in
// drawing order), "factor C F" for each drawn column C in drawing order, "x X0 X1 ..."
// (the pixel x of every row) and "y C Y0 Y1 ..." for each drawn column (the
// pixel y as mapped, before the curves change it); then "legend C X W TEXT"
// for each legend drawn (its column, left pixel and width as drawn) and
// "yearlabel X W TEXT" for each year label drawn.
// "--category=N" is "--category N"; "--" ends the options, so that a file
// named after it may begin with a dash.
// OUT.bmp follows Save graph's name rules: its extension is replaced by
// ".bmp", and a name with more than one dot is refused with the window's
// message. The window's messages go to standard error. Exit status: 0 done,
// 1 no graph made (no data, or values or labels the graph refuses) or a file
// that cannot be read, opened or written (its message given, and no OUT.bmp), 3 when FILE.prn is not a group file (said
// on standard error, where the window says nothing), 2 for a wrong command
// line, said before the usage (an OUT.bmp that names a folder, or has two
// dots, among them).
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include <QGuiApplication>

#include "dataset/datamod.h"
#include "output/core/graph_drawing.h"
#include "output/core/group_commands.h"
#include "output/core/group_in_hand.h"
#include "platform/core/decimal_separator.h"
#include "platform/core/errors.h"
#include "platform/core/file_system.h"
#include "platform/core/number_text.h"
#include "platform/core/save_rules.h"
#include "platform/core/services.h"
#include "platform/qt/graph_picture.h"
#include "platform/qt/image_canvas.h"
#include "platform/qt/start_up.h"
#include "tools/tool_command_line.h"

namespace {

constexpr const char* kUsage =
    "usage: korvane-graph FILE.prn OUT.bmp                  the graph after Group file, saved as Save graph does\n"
    "       korvane-graph --category N RESULT.res OUT.bmp   the graph after Go with category N (1-12)\n"
    "       korvane-graph --axes FILE.prn                   the scaling, legends and year labels instead\n"
    "       korvane-graph --axes --category N RESULT.res    the same after Go with category N (1-12)\n"
    "       korvane-graph --open PICTURE OUT.bmp            a picture opened as Open graph does, then saved\n"
    "       korvane-graph -h | --help                       this text\n"
    "OUT.bmp is given the extension .bmp, as Save graph gives it. --category=N is --category N.\n"
    "-- ends the options: a file name after it may begin with a dash.\n";

// A wrong command line: what was refused and why, then the usage.
int Usage(const std::string& why) { return RefuseCommandLine("korvane-graph", why, kUsage); }

const std::vector<ToolOption> kOptions = {{"--open", false}, {"--axes", false}, {"--category", true}};

struct Command {
    bool axes = false;
    bool open = false;  // a picture to open and save again
    int category = 0;   // 0: a group file
    std::string input;
    std::string output;
};

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// What the arguments after the options are, as the usage names them.
std::string Operands(const Command& c) {
    if (c.open) return "PICTURE OUT.bmp";
    const std::string input = c.category > 0 ? "RESULT.res" : "FILE.prn";
    return c.axes ? input : input + " OUT.bmp";
}

// Reads the command line's arguments into `c`; gives why they are wrong, or
// "" when they are right.
std::string Parse(std::vector<ToolArgument> args, Command& c) {
    if (args.empty()) return "no arguments given.";
    if (args[0].IsOption("--open")) {
        c.open = true;
        args.erase(args.begin());
    } else if (args[0].IsOption("--axes")) {
        c.axes = true;
        args.erase(args.begin());
    }
    if (!c.open && !args.empty() && args[0].IsOption("--category")) {
        std::int32_t n = 0;
        if (args.size() < 2) return "--category takes N, a category from 1 to 12.";
        const std::string& value = args[1].text;
        if (!TryTextToInt(value, n) || n < 1 || n > 12)
            return Quoted(value) + " is not a category a graph is drawn of: N is a whole number from 1 to 12.";
        c.category = n;
        args.erase(args.begin(), args.begin() + 2);
    }
    // An option left over stands where it is not taken, or is none; a
    // bitmap may be written under a name that begins with one dash, and
    // after "--" any name may.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const ToolArgument& arg = args[i];
        if (!arg.mayBeOption || arg.text.rfind(i == 0 ? "-" : "--", 0) != 0) continue;
        for (const ToolOption& option : kOptions)
            if (arg.IsOption(option.name))
                return Quoted(arg.text) + " cannot stand here: the options come first, as the usage shows.";
        return Quoted(arg.text) + " is not an option.";
    }
    const std::size_t wanted = c.axes ? 1u : 2u;
    if (args.size() != wanted) {
        std::string given = std::to_string(args.size()) + (args.size() == 1 ? " was" : " were");
        return "expected " + Operands(c) + " here; " + given + " given.";
    }
    if (args[0].text.empty()) return "an empty argument names no file to read.";
    c.input = args[0].text;
    if (c.axes) return "";
    const std::string& output = args[1].text;
    // A folder's name would be written as a hidden ".bmp" inside it.
    if (NamesAFolder(output)) return Quoted(output) + " names a folder, not a bitmap to write.";
    // Save graph's name: always a bitmap's.
    c.output = GraphFileNameFor(output);
    return "";
}

int SaveBitmap(const QImage& picture, const std::string& output) {
    std::string error;
    if (!SaveGraphBitmap(picture, output, error)) {
        std::cerr << error << "\n";
        return 1;
    }
    return 0;
}

// The window's refusal of a chosen file that is not there, with the name
// the window leaves to its dialog.
bool InputExists(const std::string& path) {
    if (FileExists(path)) return true;
    ShowMessage("File does not exist, please select another one,\n\"" + path + "\"");
    return false;
}

// Open graph, then Save graph.
int OpenAndSave(const Command& c) {
    if (!InputExists(c.input)) return 1;
    QImage picture;
    std::string error;
    if (!LoadGraphPicture(c.input, picture, error)) {
        std::cerr << error << "\n";
        return 1;
    }
    return SaveBitmap(picture, c.output);
}

// The group in hand as Go or Group file leaves it; the exit status when that failed.
int LoadGroup(const Command& c) {
    std::vector<std::string> memo;
    if (c.category > 0) {
        return RunGroupCategory(DataMod, c.category, CanonicalPath(c.input), memo) == GroupGoOutcome::Failed ? 1 : 0;
    }
    const std::string groupFile = CanonicalPath(c.input);
    if (!InputExists(groupFile)) return 1;
    switch (OpenGroupFile(DataMod, groupFile, memo)) {
        case GroupOpenOutcome::Opened: return 0;
        case GroupOpenOutcome::NotGroupFile:
            std::cerr << NotGroupFileMessage(DataMod.FileName) << "\n";
            return 3;
        case GroupOpenOutcome::CannotRead:
        case GroupOpenOutcome::BadContent: break;
    }
    return 1;
}

std::string Joined(const std::vector<std::int32_t>& values) {
    std::string line;
    for (std::int32_t v : values) {
        line += ' ';
        line += IntToText(v);
    }
    return line;
}

void PrintAxes(GraphGroup& g) {
    // Drawn for the texts' widths in the graph's own face.
    ImageCanvas canvas(kGraphWidth, kGraphHeight);
    GraphScaling s;
    GraphTexts placed;
    DrawGraphPicture(g, s, canvas, DecimalSeparator(), &placed);
    const ValueAxis axis = DrawnValueAxis(g, s);
    std::cout << "axis " << axis.intervals << " " << axis.decimals << "\n";
    std::string labels;
    for (const PlacedText& label : placed.valueLabels) {
        if (!labels.empty()) labels += '|';
        labels += label.text;
    }
    std::cout << "labels " << labels << "\n";
    const std::vector<int> columns = DrawnColumns(g);
    for (int i : columns) std::cout << "factor " << i << " " << s.SeriesFactor[i] << "\n";
    std::vector<std::int32_t> xs(s.PointX.Items().begin(), s.PointX.Items().begin() + g.RowCount);
    std::cout << "x" << Joined(xs) << "\n";
    for (int i : columns) std::cout << "y " << i << Joined(s.PointY[i].Items()) << "\n";
    for (const PlacedText& t : placed.legends)
        std::cout << "legend " << t.column << " " << t.x << " " << t.width << " " << t.text << "\n";
    for (const PlacedText& t : placed.yearLabels)
        std::cout << "yearlabel " << t.x << " " << t.width << " " << t.text << "\n";
}

int Run(const Command& c) {
    if (c.open) return OpenAndSave(c);
    if (const int status = LoadGroup(c); status != 0) return status;
    GraphGroup g = CopyGroupInHand(DataMod, SeriesPresent);
    if (!GraphHasData(g)) {
        std::cerr << kNoGraphDataMessage << "\n";
        return 1;
    }
    if (c.axes) {
        PrintAxes(g);
        return 0;
    }
    ImageCanvas canvas(kGraphWidth, kGraphHeight);
    GraphScaling& s = GraphScale;
    DrawGraphPicture(g, s, canvas, DecimalSeparator());
    return SaveBitmap(canvas.Image(), c.output);
}

}  // namespace

int main(int argc, char** argv) {
    const ToolCommandLine line = ReadToolCommandLine(argc, argv, kOptions);
    if (line.help) {
        std::cout << kUsage;
        return 0;
    }
    if (!line.refusal.empty()) return Usage(line.refusal);
    Command command;
    if (const std::string why = Parse(line.arguments, command); !why.empty()) return Usage(why);
    // Refused as Save graph refuses it, before anything is read or drawn.
    if (!command.output.empty() && TooManyDots(command.output)) {
        std::cerr << kTooManyDotsMessage << "\n";
        return 2;
    }
    // The graph's face comes through the platform's fonts; no window is shown.
    // Standard error carries the window's messages only, not Qt's notes.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // Qt is given the program's name alone: it would take an argument of the
    // tool's such as a file named "-platform" for one of its own options.
    int qtArgc = 1;
    QGuiApplication application(qtArgc, argv);
    InitNumbersAfterApplication();
    try {
        return Run(command);
    } catch (const KorvaneError& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
}
