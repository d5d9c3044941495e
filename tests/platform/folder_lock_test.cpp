// The folder's turn and a file's hold: another process finds the folder
// locked while a turn is held, a turn inside a turn shares it, a file set
// aside comes back when the turn ends, a held file is known by its identity
// and read through the hold wherever its name went; and messages given during
// a turn are shown after it.
#include <sys/file.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <iterator>

#include <gtest/gtest.h>

#include "platform/core/errors.h"
#include "platform/core/folder_lock.h"
#include "platform/core/services.h"
#include "tests/support/recording_services.h"
#include "tests/support/temp_folder.h"

namespace {

// Whether another process could lock the folder now, without waiting.
bool AnotherProcessGetsTheFolder(const std::string& folder) {
    const pid_t child = ::fork();
    if (child == 0) {
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
        ::_exit(fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(FolderLock, AnotherProcessWaitsWhileTheTurnIsHeld) {
    TempFolder folder;
    EXPECT_TRUE(AnotherProcessGetsTheFolder(folder.Path()));
    {
        const FolderLock turn(folder.Path());
        EXPECT_EQ(FolderLock::Held(), &turn);
        EXPECT_FALSE(AnotherProcessGetsTheFolder(folder.Path()));
        {
            // A turn inside the turn shares it rather than waiting on itself.
            const FolderLock inner(".");
            EXPECT_EQ(FolderLock::Held(), &turn);
        }
        EXPECT_FALSE(AnotherProcessGetsTheFolder(folder.Path()));
    }
    EXPECT_EQ(FolderLock::Held(), nullptr);
    EXPECT_TRUE(AnotherProcessGetsTheFolder(folder.Path()));
    // The turn adds nothing to the folder.
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST(FolderLock, AFileSetAsideComesBackWhenTheTurnEnds) {
    TempFolder folder;
    folder.Write("list.lst", "the other run's\r\n");
    {
        const FolderLock turn(".");
        {
            FolderLock inner(folder.Path());
            inner.SetAside("list.lst");  // goes with the outer turn
        }
        EXPECT_FALSE(std::filesystem::exists(folder.File("list.lst")));
        folder.Write("list.lst", "this run's\r\n");
    }
    EXPECT_EQ(folder.Read("list.lst"), "the other run's\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), std::filesystem::directory_iterator{}), 1);
    const FolderLock turn(".");
    FolderLock* held = FolderLock::Held();
    ASSERT_NE(held, nullptr);
    EXPECT_THROW(held->SetAside("missing.lst"), InOutError);
}

TEST(FolderLock, AFolderThatCannotBeOpenedIsPathNotFound) {
    TempFolder folder;
    try {
        const FolderLock turn(folder.File("missing"));
        ADD_FAILURE() << "no error";
    } catch (const InOutError& e) {
        EXPECT_EQ(e.Cause(), IoCause::PathNotFound);
    }
    EXPECT_EQ(FolderLock::Held(), nullptr);
}

TEST(FileLock, AHeldFileIsKnownElsewhereByItsIdentityAndReadThroughTheHold) {
    TempFolder folder;
    folder.Write("list.lst", "line 1\r\nline 2\r\n");
    EXPECT_FALSE(FileLockedElsewhere("list.lst"));
    FileLock hold;
    ASSERT_TRUE(hold.Take("list.lst"));
    EXPECT_TRUE(FileLockedElsewhere("list.lst"));  // another open, even in this process
    FileLock second;
    EXPECT_FALSE(second.Take("list.lst"));
    EXPECT_FALSE(second.Holds());
    EXPECT_TRUE(hold.IsAt("list.lst"));

    // Moved, the held file keeps its identity; what stands under the old name is another file.
    std::filesystem::rename(folder.File("list.lst"), folder.File("moved.lst"));
    folder.Write("list.lst", "someone else's\r\n");
    EXPECT_TRUE(hold.IsAt("moved.lst"));
    EXPECT_FALSE(hold.IsAt("list.lst"));
    EXPECT_FALSE(FileLockedElsewhere("list.lst"));
    // Deleted, it is still read whole through the hold.
    std::filesystem::remove(folder.File("moved.lst"));
    EXPECT_EQ(hold.Content(), "line 1\r\nline 2\r\n");

    hold.Release();
    EXPECT_FALSE(hold.Holds());
    EXPECT_THROW(hold.Content(), InOutError);
    EXPECT_FALSE(hold.Take("missing.lst"));
    EXPECT_FALSE(FileLockedElsewhere("missing.lst"));
}

TEST(HeldMessages, MessagesWaitForTheEndQuestionsDoNot) {
    RecordingServices services;
    services.Answer({true});
    {
        HeldMessages held;
        ShowMessage("first");
        EXPECT_TRUE(MessageYesNo("asked at once"));
        ShowMessage("second");
        EXPECT_TRUE(services.messages.empty());
    }
    EXPECT_EQ(services.events,
              (std::vector<std::string>{"question: asked at once", "message: first", "message: second"}));
}

}  // namespace
