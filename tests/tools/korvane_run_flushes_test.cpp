// korvane-run's files reach the disk before they take their names: each file
// that takes a name by a rename is flushed (fsync) after its last write and
// before the rename, and its folder is flushed after the rename, so that a
// power cut never leaves an empty or short file under the name. A series'
// later year adds to its result and frequency files in place, and flushes
// each addition. The preloaded shim records the flushes and renames, by path.
#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"
#include "tests/tools/runner_process.h"
#include "tests/tools/tool_run.h"

namespace {

std::string Example(const std::string& name) { return std::string(KORVANE_SOURCE_DIR) + "/examples/" + name; }

// One line of the shim's record: a flush of `path`, or a rename of `path` to `to`.
struct Call {
    std::string kind;  // fsync, rename
    std::string path;
    std::string to;
    long long size = -1;  // the file's size then (the renamed file's before the rename)
};

std::vector<Call> Calls(const std::string& record) {
    std::vector<Call> calls;
    std::istringstream lines(FileBytes(record));
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> fields;
        std::istringstream in(line);
        for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
        Call call;
        call.kind = fields.empty() ? "" : fields[0];
        if (call.kind == "fsync" && fields.size() == 3) {
            call.path = fields[1];
            call.size = std::stoll(fields[2]);
        } else if (call.kind == "rename" && fields.size() == 4) {
            call.path = fields[1];
            call.to = fields[2];
            call.size = std::stoll(fields[3]);
        } else {
            ADD_FAILURE() << "unreadable line in the record: " << line;
            continue;
        }
        calls.push_back(call);
    }
    return calls;
}

std::string FolderOf(const std::string& path) { return std::filesystem::path(path).parent_path().string(); }

// Every rename came after a flush of the renamed file at the size it was
// renamed with, and was followed by a flush of its folder before its name was
// taken again or the run ended. The names taken, in order.
std::vector<std::string> CheckRenames(const std::vector<Call>& calls) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const Call& rename = calls[i];
        if (rename.kind != "rename") continue;
        names.push_back(std::filesystem::path(rename.to).filename().string());
        const Call* flushed = nullptr;
        for (std::size_t j = 0; j < i; ++j)
            if (calls[j].kind == "fsync" && calls[j].path == rename.path) flushed = &calls[j];
        if (flushed == nullptr) {
            ADD_FAILURE() << rename.path << " took the name " << rename.to << " without a flush before";
        } else {
            EXPECT_EQ(flushed->size, rename.size)
                << rename.path << " was written to after its flush, before it took the name " << rename.to;
        }
        bool folderFlushed = false;
        for (std::size_t k = i + 1; k < calls.size() && !folderFlushed; ++k) {
            if (calls[k].kind == "rename" && calls[k].to == rename.to) break;
            folderFlushed = calls[k].kind == "fsync" && calls[k].path == FolderOf(rename.to);
        }
        EXPECT_TRUE(folderFlushed) << "the folder was not flushed after " << rename.to << " took its name";
    }
    return names;
}

bool Has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// korvane-run ARGS under the shim's record, in the folder run/ of `tmp`;
// the record stays beside it.
std::vector<Call> RecordedRun(const TempFolder& tmp, const std::vector<std::string>& args) {
    RunnerProcess run(tmp.File("run"), args, {{"RECORD", tmp.File("record")}});
    EXPECT_EQ(run.ExitStatus(), 0) << run.Err();
    return Calls(tmp.File("record"));
}

TEST(FlushesToDisk, ARunInOneGoFlushesEachFileBeforeItTakesItsNameAndTheFolderAfter) {
    TempFolder tmp;
    std::filesystem::create_directory(tmp.File("run"));
    std::filesystem::copy_file(Example("annual_no_drains.inp"), tmp.File("run/x.inp"));
    const std::vector<Call> calls = RecordedRun(tmp, {"x.inp"});
    const std::vector<std::string> names = CheckRenames(calls);
    for (const char* name : {"x.res", "x.frq", "x.trf"}) EXPECT_TRUE(Has(names, name)) << name << " was not renamed";
}

TEST(FlushesToDisk, ASeriesFlushesItsFirstYearsFilesBeforeTheirNamesAndEachLaterYearsAdditions) {
    TempFolder tmp;
    std::filesystem::create_directory(tmp.File("run"));
    std::filesystem::copy_file(Example("year_by_year.inp"), tmp.File("run/s.inp"));
    const std::vector<Call> calls = RecordedRun(tmp, {"--series", "s.inp"});
    const std::vector<std::string> names = CheckRenames(calls);
    const std::string folder = std::filesystem::canonical(tmp.File("run")).string();
    for (const char* name : {"s.res", "s.frq"}) {
        SCOPED_TRACE(name);
        const std::string path = folder + "/" + name;
        // Written whole in the first year, added to by the two later years:
        // each addition flushed, the last at the file's final size.
        EXPECT_EQ(std::count(names.begin(), names.end(), name), 1);
        long long renamedAt = -1;
        std::vector<long long> additions;
        for (const Call& call : calls) {
            if (call.kind == "rename" && call.to == path) renamedAt = call.size;
            if (call.kind == "fsync" && call.path == path) {
                EXPECT_GE(renamedAt, 0) << "flushed by its name before it took it";
                additions.push_back(call.size);
            }
        }
        ASSERT_EQ(additions.size(), 2u) << "a flush for each later year";
        EXPECT_LT(renamedAt, additions[0]);
        EXPECT_LT(additions[0], additions[1]);
        EXPECT_EQ(additions[1], static_cast<long long>(std::filesystem::file_size(path)));
    }
}

}  // namespace
