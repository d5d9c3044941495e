// Where a tool refuses a file, it says what the system or the files tell,
// and what to do next: a picture the user may not read is denied, not
// missing; a series file made read-only between the years can no longer be
// written, rather than being changed; the next run denied its result file
// says what stands in the way (the file read-only, a folder under its name,
// a folder the user may not write); and two series files that end apart are
// said to, without claiming that the series stopped when it cannot have.
// Permission bits hold for the tools as for a user who is not root (the lock
// shim's KORVANE_SHIM_PERMISSIONS), also when the tests run as root.
#include <signal.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files/text_file.h"
#include "tests/support/temp_folder.h"
#include "tests/tools/runner_process.h"
#include "tests/tools/tool_run.h"

#if defined(KORVANE_RUN_TOOL) && defined(KORVANE_GROUP_TOOL)

namespace {

namespace fs = std::filesystem;

std::string Example(const std::string& name) { return std::string(KORVANE_SOURCE_DIR) + "/examples/" + name; }

// The last line a tool wrote on standard error, without its end.
std::string LastLine(const std::string& err) {
    std::string text = err;
    if (!text.empty() && text.back() == '\n') text.pop_back();
    const std::size_t end = text.rfind('\n');
    return end == std::string::npos ? text : text.substr(end + 1);
}

void ReadOnly(const std::string& path) { fs::permissions(path, fs::perms::owner_read | fs::perms::owner_exec); }

const std::map<std::string, std::string> kAsAUser = {{"PERMISSIONS", "owner"}};

// The year-by-year example as s.inp in `folder`.
void SeriesInput(const std::string& folder) { fs::copy_file(Example("year_by_year.inp"), folder + "/s.inp"); }

// korvane-run ARGS in the folder, as a user whom permissions hold.
ToolRun RunAsAUser(const TempFolder& tmp, const std::vector<std::string>& args) {
    RunnerProcess run(tmp.Path(), args, kAsAUser);
    ToolRun r;
    r.status = run.ExitStatus();
    r.err = run.Err();
    return r;
}

// A series stopped between its years (both files hold year 1), `path` made
// read-only, then on to year 2; the file is left as the series found it.
ToolRun SeriesFileMadeReadOnly(const TempFolder& tmp, const std::string& name) {
    SeriesInput(tmp.Path());
    std::map<std::string, std::string> shim = kAsAUser;
    shim["STOP_AT_RENAME"] = "5";  // year 2's error list
    RunnerProcess series(tmp.Path(), {"--series", "s.inp"}, shim);
    ToolRun r;
    if (!series.WaitStopped()) return r;
    const std::string before = FileBytes(tmp.File(name));
    ReadOnly(tmp.File(name));
    series.Signal(SIGCONT);
    r.status = series.ExitStatus();
    r.err = series.Err();
    EXPECT_EQ(FileBytes(tmp.File(name)), before);
    return r;
}

ToolRun ResultFileMadeReadOnly(const TempFolder& tmp) { return SeriesFileMadeReadOnly(tmp, "s.res"); }
ToolRun FrequencyFileMadeReadOnly(const TempFolder& tmp) { return SeriesFileMadeReadOnly(tmp, "s.frq"); }

// A whole series, then its result file made read-only, then the series again.
ToolRun NextRunOnAReadOnlyResultFile(const TempFolder& tmp) {
    SeriesInput(tmp.Path());
    RunnerProcess first(tmp.Path(), {"--series", "s.inp"});
    EXPECT_EQ(first.ExitStatus(), 0) << first.Err();
    const std::string before = FileBytes(tmp.File("s.res"));
    ReadOnly(tmp.File("s.res"));
    const ToolRun r = RunAsAUser(tmp, {"--series", "s.inp"});
    EXPECT_EQ(FileBytes(tmp.File("s.res")), before);
    return r;
}

ToolRun NextRunOnAFolderUnderTheResultName(const TempFolder& tmp) {
    SeriesInput(tmp.Path());
    fs::create_directory(tmp.File("s.res"));
    const ToolRun r = RunAsAUser(tmp, {"--series", "s.inp"});
    EXPECT_TRUE(fs::is_directory(tmp.File("s.res")));
    return r;
}

// The input in a folder of its own that the user may not write.
ToolRun RunInAFolderTheUserMayNotWrite(const TempFolder& tmp) {
    fs::create_directory(tmp.File("ro"));
    SeriesInput(tmp.File("ro"));
    ReadOnly(tmp.File("ro"));
    const ToolRun r = RunAsAUser(tmp, {"--series", "ro/s.inp"});
    EXPECT_FALSE(fs::exists(tmp.File("ro/s.res")));
    fs::permissions(tmp.File("ro"), fs::perms::owner_all);  // so that the folder can be removed as any user
    return r;
}

// A whole series, then its frequency file cut before year 2 by another program.
ToolRun FrequencyFileCutByAnotherProgram(const TempFolder& tmp) {
    SeriesInput(tmp.Path());
    RunnerProcess series(tmp.Path(), {"--series", "s.inp"});
    EXPECT_EQ(series.ExitStatus(), 0) << series.Err();
    std::vector<std::string> lines = ReadTextLines(tmp.File("s.frq"));
    std::size_t keep = 0;
    while (keep < lines.size() && lines[keep].rfind(" \"YEAR:     2\"", 0) != 0) ++keep;
    EXPECT_LT(keep, lines.size());
    lines.resize(keep);
    WriteTextLines(tmp.File("s.frq"), lines);
    return RunTool(KORVANE_GROUP_TOOL, "table 1 s.res", tmp);
}

#ifdef KORVANE_GRAPH_TOOL
ToolRun PictureTheUserMayNotRead(const TempFolder& tmp) {
    fs::copy_file(std::string(KORVANE_SOURCE_DIR) + "/resources/logo.bmp", tmp.File("p.bmp"));
    fs::permissions(tmp.File("p.bmp"), fs::perms::none);
    std::map<std::string, std::string> environment = {{"LD_PRELOAD", KORVANE_LOCK_SHIM},
                                                      {"ASAN_OPTIONS", "verify_asan_link_order=0:detect_leaks=0"}};
    for (const auto& [name, value] : kAsAUser) environment["KORVANE_SHIM_" + name] = value;
    const ToolRun r = RunTool(KORVANE_GRAPH_TOOL, "--open p.bmp out.bmp", tmp, environment);
    EXPECT_FALSE(fs::exists(tmp.File("out.bmp")));
    return r;
}
#endif

constexpr const char* kRunAgain =
    " Run korvane-run --series again, which starts from year 1 and replaces the file, or copy the input under "
    "another name to keep it.";

struct Refusal {
    const char* name;
    ToolRun (*provoke)(const TempFolder&);
    int status;
    std::string said;  // the last line on standard error; {D} stands for the folder
};

TEST(RefusalCauses, EachRefusalSaysItsCauseAndWhatToDo) {
    const std::string unwritable =
        " that this series wrote can no longer be written: Access denied. Year 2 was not computed, the series "
        "ends, and the file was left as it is; make it writable again to use that name.";
    std::vector<Refusal> refusals = {
        {"a series' result file made read-only between the years", ResultFileMadeReadOnly, 1,
         "The result file {D}/s.res" + unwritable + kRunAgain},
        {"a series' frequency file made read-only between the years", FrequencyFileMadeReadOnly, 1,
         "The frequency file {D}/s.frq" + unwritable + kRunAgain},
        {"the next run on a result file made read-only", NextRunOnAReadOnlyResultFile, 1,
         "Access denied: \"{D}/s.res\". The file is read-only for this user: make it writable to use that name."},
        {"the next run on a folder under the result file's name", NextRunOnAFolderUnderTheResultName, 1,
         "Access denied: \"{D}/s.res\". A folder stands under that name: remove or rename the folder to use that "
         "name again."},
        {"a run whose folder the user may not write", RunInAFolderTheUserMayNotWrite, 1,
         "Access denied: \"{D}/ro/s.res\". The folder \"{D}/ro\" is read-only for this user, so the file cannot be "
         "written in it: make the folder writable, or use an input file in another folder."},
        {"a series' frequency file cut by another program", FrequencyFileCutByAnotherProgram, 1,
         "The frequency file \"{D}/s.frq\" holds years 0 to 1, the result file \"{D}/s.res\" years 0 to 3: the two "
         "files do not end at the same year, and a series never leaves them so: another program has changed one of "
         "them. Start the series again with Save/run to write both files anew."},
#ifdef KORVANE_GRAPH_TOOL
        {"a picture the user may not read", PictureTheUserMayNotRead, 1,
         "The picture \"p.bmp\" could not be opened: access denied."},
#endif
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        TempFolder tmp;
        const ToolRun r = refusal.provoke(tmp);
        std::string said = refusal.said;
        for (std::size_t at; (at = said.find("{D}")) != std::string::npos;) said.replace(at, 3, tmp.Path());
        EXPECT_EQ(r.status, refusal.status) << r.err;
        EXPECT_EQ(LastLine(r.err), said);
    }
}

}  // namespace

#else
TEST(RefusalCauses, BuiltWithTheToolsOnly) { GTEST_SKIP() << "korvane-run and korvane-group are not built"; }
#endif
