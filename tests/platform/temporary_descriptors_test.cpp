// A file being replaced is written to a temporary file, locked through a
// descriptor of its own until it is put in place. A program started
// meanwhile (a print) must inherit none of its descriptors: one that held the
// lock would keep a dead writer's temporary looking live to a run on another
// machine, for as long as that program runs.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files/text_file.h"
#include "tests/platform/child_process.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_folder.h"

namespace {

// The descriptors of this process that are open on `path`.
std::vector<int> DescriptorsOn(const std::string& path) {
    std::vector<int> found;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code ec;
        const std::filesystem::path target = std::filesystem::read_symlink(entry.path(), ec);
        if (!ec && target == path) found.push_back(std::stoi(entry.path().filename().string()));
    }
    return found;
}

TEST(TemporaryDescriptors, AProgramStartedWhileATemporaryIsOpenInheritsNoneOfThem) {
    TempFolder tmp;
    const std::string folder = std::filesystem::canonical(tmp.Path()).string();
    TextWriter w(folder + "/x.res", TextWriter::Mode::Replace);
    w.Write("half a result");
    const std::vector<std::string> names = FolderNames(folder);
    ASSERT_EQ(names.size(), 1u);
    const std::string temporary = folder + "/" + names[0];

    // The stream's descriptor and the one that keeps the lock.
    const std::vector<int> fds = DescriptorsOn(temporary);
    EXPECT_GE(fds.size(), 2u);
    for (const int fd : fds) EXPECT_NE(::fcntl(fd, F_GETFD) & FD_CLOEXEC, 0) << "descriptor " << fd;

    SpawnedProgram shell({"/bin/sh", "-c", "ls -l /proc/$$/fd"}, {});
    int status = 0;
    const std::string listing = shell.Finish(status);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_NE(listing.find("pipe:"), std::string::npos) << listing;  // its own output is listed
    EXPECT_EQ(listing.find(names[0]), std::string::npos) << listing;
    w.Close();
    EXPECT_EQ(FolderNames(folder), std::vector<std::string>{"x.res"});
}

}  // namespace
