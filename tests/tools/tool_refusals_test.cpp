// What the three tools say when they refuse: a wrong command line gives
// what was refused and why, then the usage; a file that is missing, not a
// group file or a picture of a kind that does not open is named, with
// nothing on standard output and nothing written.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/tools/tool_run.h"

namespace {

// Which program a case runs; the graph tool may be absent from a build, so its cases have to be
// skippable.
enum class Tool { Run, Group, Graph };

// One refused command line and the exact answer expected from it. Each case is run through /bin/sh
// after the program's quoted path, so shell quoting such as '' reaches the tool as one empty
// argument.
struct RefusalCase {
    const char* name;
    Tool tool;
    std::string args;  // shell text
    // Expected exit status: in the cases below, 2 for a wrong command line, 1 for a file that is
    // missing or cannot be opened, and 3 for a file that is not a group file.
    int status;
    // The message alone, without its final newline; the test adds the newline, then the usage when
    // `usage` is true.
    std::string err;    // {FOLDER} stands for the test's folder
    // False for refusals made after the command line was accepted, where only the message is
    // written.
    bool usage = true;  // the usage follows on standard error
};

// GoogleTest prints a parameter with this in failure reports, so a failing case is shown by its
// name rather than as the struct's raw bytes.
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

// Gives the tool's path as the build defines it, or null when the graph tool was not built, which
// makes the test skip the case.
const char* Program(Tool tool) {
    switch (tool) {
        case Tool::Run: return KORVANE_RUN_TOOL;
        case Tool::Group: return KORVANE_GROUP_TOOL;
        case Tool::Graph:
#ifdef KORVANE_GRAPH_TOOL
            return KORVANE_GRAPH_TOOL;
#else
            return nullptr;
#endif
    }
    // Reached only for a value outside the enum; it keeps every path returning.
    return nullptr;
}

// Replaces every "{FOLDER}" with the test's folder. For example, "The file \"{FOLDER}/-x\"" with
// folder /tmp/a becomes "The file \"/tmp/a/-x\"".
std::string WithFolder(std::string text, const std::string& folder) {
    const std::string mark = "{FOLDER}";
    // Each search starts again from the beginning of the text, since the replacement shifts the
    // positions after it.
    for (std::size_t at; (at = text.find(mark)) != std::string::npos;) text.replace(at, mark.size(), folder);
    return text;
}

// The names directly in `folder`, without descending into subfolders; "dir" is checked on its own
// at the end of the test.
std::vector<std::string> Entries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // Sorted, so that the before-and-after comparison does not depend on the order in which the
    // directory lists its entries.
    std::sort(names.begin(), names.end());
    return names;
}

// An empty fixture; all of a case's data comes from GetParam.
class ToolRefusals : public ::testing::TestWithParam<RefusalCase> {};

// Prepares the files the cases name, snapshots the folder, and takes the usage from --help. It
// then runs the case and checks the status, an empty standard output, the exact standard error,
// and that no file was added, removed or written into "dir".
TEST_P(ToolRefusals, SayWhatWasRefusedAndWhy) {
    const RefusalCase& c = GetParam();
    const char* program = Program(c.tool);
    if (program == nullptr) GTEST_SKIP() << "korvane-graph needs the image canvas";
    TempFolder tmp;
    // An existing folder, so that "dir/" in group_out_a_folder and graph_out_a_folder names a real
    // folder.
    std::filesystem::create_directory(tmp.File("dir"));
    // An input file where a group file is wanted.
    std::filesystem::copy_file(std::string(KORVANE_SOURCE_DIR) + "/examples/annual_no_drains.inp",
                               tmp.File("annual.inp"));
    // A PNG picture under its own name and renamed as a JPEG one.
    const std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\1\0\0\0\1\x08\x02\0\0\0", 29);
    // The same bytes are written under both names. The .png name reaches the refusal by extension,
    // and the .jpg name reaches the JPEG reader's refusal by the file's first bytes. The length 29
    // is given explicitly because the literal holds NUL bytes, which would end a plain C string.
    tmp.Write("shot.png", png);
    tmp.Write("shot.jpg", png);
    // Taken after the case's files are in place, so only what the tool itself creates or removes
    // shows up in the comparison.
    const std::vector<std::string> before = Entries(tmp.Path());

    // The expected usage comes from the same program's --help output, so the cases need not repeat
    // it. The assertion stops the test if --help itself printed something other than the usage.
    const std::string usage = RunTool(program, "--help", tmp).out;
    ASSERT_EQ(usage.rfind("usage: ", 0), 0u) << usage;
    // Relative names in the cases resolve in the test's folder, as the "{FOLDER}/" prefixes in the
    // expected messages show. out.txt and err.txt from the --help run are overwritten by this run.
    const ToolRun r = RunTool(program, c.args, tmp);
    EXPECT_EQ(r.status, c.status);
    // A refusal writes nothing to standard output; the usage goes to standard error after the
    // reason.
    EXPECT_EQ(r.out, "");
    // The reason, a newline, then the usage only when the case expects it. Any extra or missing
    // line fails the comparison.
    EXPECT_EQ(r.err, WithFolder(c.err, tmp.Path()) + "\n" + (c.usage ? usage : ""));
    // Nothing written beside the tool's own output.
    std::vector<std::string> after = Entries(tmp.Path());
    // RunTool keeps the tool's output and error in these two files inside the folder, so they are
    // removed before comparing.
    std::erase(after, "out.txt");
    std::erase(after, "err.txt");
    EXPECT_EQ(after, before);
    // A folder named as the output must stay empty; the graph tool would otherwise write a hidden
    // ".bmp" inside it.
    EXPECT_TRUE(std::filesystem::is_empty(tmp.File("dir")));
}

// The leading space joins this sentence onto the picture refusals' messages in graph_png and
// graph_png_named_jpg.
const std::string kKindsThatOpen =
    " The pictures that open are Windows bitmaps (.bmp) and JPEG pictures (.jpg, .jpeg).";

// Each case's `name` becomes its test name through the lambda, so names must be unique and use
// only letters, digits and underscores. Cases that put "--" before a name starting with a dash
// show that the name is then taken as a file, not an option.
INSTANTIATE_TEST_SUITE_P(
    Tools, ToolRefusals,
    ::testing::Values(
        // korvane-run
        RefusalCase{"run_unknown_option", Tool::Run, "--bogus x.inp", 2, "korvane-run: \"--bogus\" is not an option."},
        RefusalCase{"run_short_option", Tool::Run, "-x", 2, "korvane-run: \"-x\" is not an option."},
        RefusalCase{"run_nothing", Tool::Run, "", 2, "korvane-run: no input file given."},
        RefusalCase{"run_series_alone", Tool::Run, "--series", 2, "korvane-run: no input file given."},
        RefusalCase{"run_two_inputs", Tool::Run, "a.inp b.inp", 2,
                    "korvane-run: \"b.inp\" is a second input file; one is run at a time."},
        RefusalCase{"run_empty_name", Tool::Run, "''", 2, "korvane-run: an empty argument names no input file."},
        // "--" ends the options and is no argument itself; "--name=value" is "--name value".
        RefusalCase{"run_flag_with_value", Tool::Run, "--series=1 a.inp", 2,
                    "korvane-run: \"--series=1\": --series takes no value."},
        RefusalCase{"run_flag_with_empty_value", Tool::Run, "--series= a.inp", 2,
                    "korvane-run: \"--series=\": --series takes no value."},
        RefusalCase{"run_unknown_option_with_value", Tool::Run, "--bogus=1 a.inp", 2,
                    "korvane-run: \"--bogus=1\" is not an option."},
        RefusalCase{"run_dashes_alone", Tool::Run, "--", 2, "korvane-run: no input file given."},
        RefusalCase{"run_option_after_dashes", Tool::Run, "a.inp -- --series", 2,
                    "korvane-run: \"--series\" is a second input file; one is run at a time."},
        RefusalCase{"run_second_dashes_a_file", Tool::Run, "-- a.inp --", 2,
                    "korvane-run: \"--\" is a second input file; one is run at a time."},
        RefusalCase{"run_dash_file_after_dashes", Tool::Run, "-- -x", 1,
                    "The file \"{FOLDER}/-x\"could not be opened. It may be dameged or in use by another "
                    "program.\nThe input file {FOLDER}/-x could not be read.",
                    false},
        // korvane-group
        RefusalCase{"group_nothing", Tool::Group, "", 2, "korvane-group: no command given."},
        RefusalCase{"group_unknown_command", Tool::Group, "tables 1 x.res", 2,
                    "korvane-group: \"tables\" is not a command: the commands are table, save and open."},
        RefusalCase{"group_unknown_option", Tool::Group, "--bogus", 2,
                    "korvane-group: \"--bogus\" is not a command: the commands are table, save and open."},
        RefusalCase{"group_category_0", Tool::Group, "table 0 x.res", 2,
                    "korvane-group: \"0\" is not an output category: N is a whole number from 1 to 13."},
        RefusalCase{"group_category_14", Tool::Group, "save 14 x.res g.prn", 2,
                    "korvane-group: \"14\" is not an output category: N is a whole number from 1 to 13."},
        RefusalCase{"group_too_few", Tool::Group, "table 1", 2,
                    "korvane-group: table takes N RESULT.res; 1 argument given."},
        RefusalCase{"group_too_many", Tool::Group, "open a.prn b.prn c.prn", 2,
                    "korvane-group: open takes FILE.prn [OUT.prn]; 3 arguments given."},
        RefusalCase{"group_out_a_folder", Tool::Group, "save 1 x.res dir/", 2,
                    "korvane-group: \"dir/\" names a folder, not a group file to write."},
        RefusalCase{"group_dashes_alone", Tool::Group, "--", 2, "korvane-group: no command given."},
        RefusalCase{"group_help_after_dashes", Tool::Group, "-- -h", 2,
                    "korvane-group: \"-h\" is not a command: the commands are table, save and open."},
        RefusalCase{"group_value_to_no_option", Tool::Group, "--table=1 x.res", 2,
                    "korvane-group: \"--table=1\" is not a command: the commands are table, save and open."},
        RefusalCase{"group_category_after_dashes", Tool::Group, "table -- 0 x.res", 2,
                    "korvane-group: \"0\" is not an output category: N is a whole number from 1 to 13."},
        RefusalCase{"group_dash_file_after_dashes", Tool::Group, "open -- -x.prn", 1,
                    "The file \"{FOLDER}/-x.prn\" does not exist. Check the file's name and folder.", false},
        RefusalCase{"group_not_a_group_file", Tool::Group, "open annual.inp", 3,
                    "The file \"{FOLDER}/annual.inp\" is not a group file: it does not begin with the \"Data "
                    "from: \" line that Save group writes.",
                    false},
        RefusalCase{"group_missing_file", Tool::Group, "open missing.prn", 1,
                    "The file \"{FOLDER}/missing.prn\" does not exist. Check the file's name and folder.", false},
        // korvane-graph
        RefusalCase{"graph_nothing", Tool::Graph, "", 2, "korvane-graph: no arguments given."},
        RefusalCase{"graph_unknown_option", Tool::Graph, "--bogus", 2, "korvane-graph: \"--bogus\" is not an option."},
        RefusalCase{"graph_unknown_option_after", Tool::Graph, "a.prn --bogus", 2,
                    "korvane-graph: \"--bogus\" is not an option."},
        RefusalCase{"graph_option_out_of_place", Tool::Graph, "--axes --open a.bmp b.bmp", 2,
                    "korvane-graph: \"--open\" cannot stand here: the options come first, as the usage shows."},
        RefusalCase{"graph_category_13", Tool::Graph, "--category 13 a.res b.bmp", 2,
                    "korvane-graph: \"13\" is not a category a graph is drawn of: N is a whole number from 1 to 12."},
        RefusalCase{"graph_category_without_n", Tool::Graph, "--category", 2,
                    "korvane-graph: --category takes N, a category from 1 to 12."},
        RefusalCase{"graph_category_13_after_equals", Tool::Graph, "--category=13 a.res b.bmp", 2,
                    "korvane-graph: \"13\" is not a category a graph is drawn of: N is a whole number from 1 to 12."},
        RefusalCase{"graph_category_empty_after_equals", Tool::Graph, "--category= a.res b.bmp", 2,
                    "korvane-graph: \"\" is not a category a graph is drawn of: N is a whole number from 1 to 12."},
        // The value is the next argument whatever it is, as for every option that takes one.
        RefusalCase{"graph_category_dashes", Tool::Graph, "--category -- a.res b.bmp", 2,
                    "korvane-graph: \"--\" is not a category a graph is drawn of: N is a whole number from 1 to 12."},
        RefusalCase{"graph_axes_with_value", Tool::Graph, "--axes=1 a.prn", 2,
                    "korvane-graph: \"--axes=1\": --axes takes no value."},
        RefusalCase{"graph_open_with_value", Tool::Graph, "--open=a.bmp b.bmp", 2,
                    "korvane-graph: \"--open=a.bmp\": --open takes no value."},
        RefusalCase{"graph_category_out_of_place_after_equals", Tool::Graph, "--axes a.prn --category=1", 2,
                    "korvane-graph: \"--category\" cannot stand here: the options come first, as the usage shows."},
        RefusalCase{"graph_unknown_option_with_value", Tool::Graph, "--colour=red a.prn b.bmp", 2,
                    "korvane-graph: \"--colour=red\" is not an option."},
        RefusalCase{"graph_options_after_dashes", Tool::Graph, "-- --axes --category 1", 2,
                    "korvane-graph: expected FILE.prn OUT.bmp here; 3 were given."},
        RefusalCase{"graph_dash_file_after_dashes", Tool::Graph, "-- -x.prn g.bmp", 1,
                    "File does not exist, please select another one,\n\"{FOLDER}/-x.prn\"", false},
        RefusalCase{"graph_dash_picture_after_dashes", Tool::Graph, "--open -- -x.bmp g.bmp", 1,
                    "File does not exist, please select another one,\n\"-x.bmp\"", false},
        RefusalCase{"graph_no_output", Tool::Graph, "a.prn", 2,
                    "korvane-graph: expected FILE.prn OUT.bmp here; 1 was given."},
        RefusalCase{"graph_axes_with_output", Tool::Graph, "--axes --category 1 a.res b.bmp", 2,
                    "korvane-graph: expected RESULT.res here; 2 were given."},
        RefusalCase{"graph_out_a_folder", Tool::Graph, "a.prn dir/", 2,
                    "korvane-graph: \"dir/\" names a folder, not a bitmap to write."},
        RefusalCase{"graph_missing_group_file", Tool::Graph, "missing.prn g.bmp", 1,
                    "File does not exist, please select another one,\n\"{FOLDER}/missing.prn\"", false},
        RefusalCase{"graph_missing_picture", Tool::Graph, "--open missing.bmp x", 1,
                    "File does not exist, please select another one,\n\"missing.bmp\"", false},
        RefusalCase{"graph_not_a_group_file", Tool::Graph, "annual.inp g.bmp", 3,
                    "The file \"{FOLDER}/annual.inp\" is not a group file: it does not begin with the \"Data "
                    "from: \" line that Save group writes.",
                    false},
        RefusalCase{"graph_png", Tool::Graph, "--open shot.png g.bmp", 1,
                    "The picture \"shot.png\" could not be opened: unknown picture file extension (.png)." +
                        kKindsThatOpen,
                    false},
        RefusalCase{"graph_png_named_jpg", Tool::Graph, "--open shot.jpg g.bmp", 1,
                    "The picture \"shot.jpg\" could not be opened: not a JPEG file, starts with 0x89 0x50." +
                        kKindsThatOpen,
                    false}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

}  // namespace
