// A write that fails never destroys the earlier file: Replace puts its file
// in place only when complete, Append writes its addition at once when the
// file is finished and can be cut back, and adds only to the file recorded.
// A file-size limit stands in for a full disk, failing a write part-way or
// only when the buffered rest is flushed at the close.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/errors.h"
#include "platform/core/file_system.h"
#include "platform/files/text_file.h"
#include "tests/support/change_time.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/not_root.h"
#include "tests/support/temp_folder.h"

namespace {

const std::string kEarlier = "earlier content\r\n";

// Where a write of `bytes` bytes is refused: part-way (the stream's buffer
// overflows and is written while the text still comes) or at the close (all
// of it fits into the buffer, whose flush then fails).
struct FailurePoint {
    const char* name;
    std::size_t bytes;
};
const FailurePoint kFailurePoints[] = {{"part-way", 100000}, {"at the close", 1000}};

// Writes `bytes` bytes into `w` under a limit of 40 bytes and closes it; the error it gives.
std::string FailingWrite(TextWriter& w, std::size_t bytes) {
    FileSizeLimit limit(40);
    try {
        w.Write(std::string(bytes, 'x'));
        w.Close();
    } catch (const InOutError& e) {
        return e.what();
    }
    return "no error";
}

TEST(ReplacingWriter, AFailedWriteLeavesTheEarlierFileAndNoTemporaryFile) {
    for (const FailurePoint& point : kFailurePoints) {
        for (const bool earlier : {true, false}) {
            SCOPED_TRACE(std::string(point.name) + (earlier ? ", over an earlier file" : ", a new name"));
            TempFolder tmp;
            if (earlier) tmp.Write("out.txt", kEarlier);
            TextWriter w(tmp.File("out.txt"), TextWriter::Mode::Replace);
            EXPECT_EQ(FailingWrite(w, point.bytes), "Disk full");
            EXPECT_FALSE(w.IsOpen());
            EXPECT_EQ(FolderNames(tmp.Path()), earlier ? std::vector<std::string>{"out.txt"} : std::vector<std::string>{});
            if (earlier) {
                EXPECT_EQ(tmp.Read("out.txt"), kEarlier);
            }
        }
    }
}

TEST(ReplacingWriter, TheFileIsPutInPlaceOnlyWhenCommitted) {
    TempFolder tmp;
    tmp.Write("out.txt", kEarlier);
    ::chmod(tmp.File("out.txt").c_str(), 0640);
    {
        TextWriter w(tmp.File("out.txt"), TextWriter::Mode::Replace);
        w.WriteLine("new");
        w.Finish();
        EXPECT_EQ(tmp.Read("out.txt"), kEarlier);  // complete, but not yet in place
        w.Commit();
    }
    EXPECT_EQ(tmp.Read("out.txt"), "new\r\n");
    struct stat st {};
    ASSERT_EQ(::stat(tmp.File("out.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);  // as an overwrite in place would have kept it
    EXPECT_EQ(FolderNames(tmp.Path()), std::vector<std::string>{"out.txt"});

    // Abandoned, or dropped without a close: the earlier file stays.
    for (const bool finished : {true, false}) {
        TextWriter w(tmp.File("out.txt"), TextWriter::Mode::Replace);
        w.WriteLine("lost");
        if (finished) {
            w.Finish();
            w.Undo();
        }
    }
    EXPECT_EQ(tmp.Read("out.txt"), "new\r\n");
    EXPECT_EQ(FolderNames(tmp.Path()), std::vector<std::string>{"out.txt"});
}

TEST(ReplacingWriter, ATargetThatCannotBeWrittenIsRefusedAtOpen) {
    TempFolder tmp;
    std::filesystem::create_directory(tmp.File("dir"));
    EXPECT_THROW(TextWriter(tmp.File("dir"), TextWriter::Mode::Replace), InOutError);
    try {
        TextWriter w(tmp.File("nofolder/x.txt"), TextWriter::Mode::Replace);
        FAIL() << "no error";
    } catch (const InOutError& e) {
        EXPECT_STREQ(e.what(), "File not found");  // as opening it in place says
    }
    EXPECT_EQ(FolderNames(tmp.Path()), std::vector<std::string>{"dir"});
    if (::geteuid() != 0) {
        // A file its owner made read-only is not replaced behind its back.
        tmp.Write("locked.txt", kEarlier);
        ::chmod(tmp.File("locked.txt").c_str(), 0444);
        EXPECT_THROW(TextWriter(tmp.File("locked.txt"), TextWriter::Mode::Replace), InOutError);
        EXPECT_EQ(tmp.Read("locked.txt"), kEarlier);
    }
}

TEST(ReplacingWriter, ALinkStaysALinkAndADeviceIsWrittenInPlace) {
    TempFolder tmp;
    tmp.Write("real.txt", kEarlier);
    std::filesystem::create_symlink(tmp.File("real.txt"), tmp.File("link.txt"));
    WriteTextLines(tmp.File("link.txt"), {"through the link"});
    EXPECT_TRUE(std::filesystem::is_symlink(tmp.File("link.txt")));
    EXPECT_EQ(tmp.Read("real.txt"), "through the link\r\n");
    EXPECT_EQ(FolderNames(tmp.Path()), (std::vector<std::string>{"link.txt", "real.txt"}));

    if (!std::filesystem::is_character_file("/dev/full")) GTEST_SKIP() << "no /dev/full";
    try {
        TextWriter w("/dev/full", TextWriter::Mode::Replace);
        w.WriteLine("x");
        w.Close();
        FAIL() << "no error";
    } catch (const InOutError& e) {
        EXPECT_STREQ(e.what(), "Disk full");
    }
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
}

// An addition is held until the file is finished and then written at once:
// a write that fails leaves no cut fragment, and an addition finished but
// not committed can still be cut off.
TEST(AppendingWriter, AFailedOrAbandonedAdditionLeavesTheFileAsItWas) {
    for (const FailurePoint& point : kFailurePoints) {
        SCOPED_TRACE(point.name);
        TempFolder tmp;
        tmp.Write("out.txt", kEarlier);
        TextWriter w(tmp.File("out.txt"), TextWriter::Mode::Append);
        EXPECT_EQ(FailingWrite(w, point.bytes), "Disk full");
        EXPECT_EQ(tmp.Read("out.txt"), kEarlier);
        w.Undo();
        EXPECT_EQ(tmp.Read("out.txt"), kEarlier);
    }
    TempFolder tmp;
    tmp.Write("out.txt", kEarlier);
    TextWriter w(tmp.File("out.txt"), TextWriter::Mode::Append);
    w.WriteLine("added");
    w.Flush();
    EXPECT_EQ(tmp.Read("out.txt"), kEarlier);  // nothing before the file is finished
    w.Finish();
    EXPECT_EQ(tmp.Read("out.txt"), kEarlier + "added\r\n");
    w.Undo();
    EXPECT_EQ(tmp.Read("out.txt"), kEarlier);
    w.Open(tmp.File("out.txt"), TextWriter::Mode::Append);
    w.WriteLine("added");
    w.Close();
    w.Undo();  // nothing left to undo
    EXPECT_EQ(tmp.Read("out.txt"), kEarlier + "added\r\n");
}

// Given the identity of the file it must add to, an addition refuses a file
// another program has replaced, changed or removed, when it is opened and
// right before its write, and leaves that file as it is (or gone).
TEST(AppendingWriter, AFileReplacedOrChangedSinceItWasRecordedIsRefused) {
    struct Change {
        const char* name;
        void (*apply)(const TempFolder&);
        FileChangedError::Kind kind = FileChangedError::Kind::Changed;
    };
    const Change changes[] = {
        {"replaced", [](const TempFolder& t) {
             t.Write("new.txt", kEarlier);
             std::filesystem::rename(t.File("new.txt"), t.File("out.txt"));
         }},
        {"added to", [](const TempFolder& t) { std::ofstream(t.File("out.txt"), std::ios::app) << "more\r\n"; }},
        {"cut", [](const TempFolder& t) { std::filesystem::resize_file(t.File("out.txt"), 3); }},
        // The same length, one byte other: only the change time tells.
        {"overwritten in place", [](const TempFolder& t) {
             EXPECT_TRUE(ChangeTimePassed(t.File("out.txt"))) << "the clock did not pass the file's change time";
             std::fstream f(t.File("out.txt"), std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(0);
             f.put('E');
         }},
        {"deleted", [](const TempFolder& t) { std::filesystem::remove(t.File("out.txt")); },
         FileChangedError::Kind::Gone},
    };
    for (const bool beforeTheWrite : {false, true}) {
        for (const Change& change : changes) {
            SCOPED_TRACE(std::string(change.name) + (beforeTheWrite ? ", before the write" : ", before the open"));
            TempFolder tmp;
            tmp.Write("out.txt", kEarlier);
            FileIdentity recorded;
            ASSERT_TRUE(IdentityOfPath(tmp.File("out.txt"), recorded));
            if (!beforeTheWrite) change.apply(tmp);
            // What stands under the name: the file's bytes, or nothing.
            auto named = [&] { return FileExists(tmp.File("out.txt")) ? tmp.Read("out.txt") : std::string("gone"); };
            const std::string before = named();
            try {
                TextWriter w(tmp.File("out.txt"), TextWriter::Mode::Append, recorded);
                w.WriteLine("added");
                if (beforeTheWrite) change.apply(tmp);
                const std::string changed = named();
                try {
                    w.Close();
                    ADD_FAILURE() << "written";
                } catch (const FileChangedError& e) {
                    EXPECT_EQ(e.Path(), tmp.File("out.txt"));
                    EXPECT_EQ(e.What(), change.kind);
                }
                EXPECT_EQ(named(), changed);
            } catch (const FileChangedError& e) {
                EXPECT_FALSE(beforeTheWrite);
                EXPECT_EQ(e.What(), change.kind);
                EXPECT_EQ(named(), before);
            }
        }
    }
    // The file as recorded takes the addition, and the writer gives the file as it now is.
    TempFolder tmp;
    tmp.Write("out.txt", kEarlier);
    FileIdentity recorded;
    ASSERT_TRUE(IdentityOfPath(tmp.File("out.txt"), recorded));
    TextWriter w(tmp.File("out.txt"), TextWriter::Mode::Append, recorded);
    w.WriteLine("added");
    w.Close();
    FileIdentity now;
    ASSERT_TRUE(IdentityOfPath(tmp.File("out.txt"), now));
    EXPECT_EQ(w.Written(), now);
    EXPECT_EQ(now.size, static_cast<long long>(kEarlier.size() + 7));
}

// The identity a writer gives is the file as it stands afterwards, so that
// the next addition takes it: a file put in place by a rename (which moves
// its change time), and an addition cut off again.
TEST(AppendingWriter, TheWritersIdentityIsTheFileAsItLeftIt) {
    TempFolder tmp;
    TextWriter whole(tmp.File("out.txt"), TextWriter::Mode::Replace);
    whole.WriteLine("first");
    whole.Close();
    FileIdentity now;
    ASSERT_TRUE(IdentityOfPath(tmp.File("out.txt"), now));
    EXPECT_EQ(whole.Written(), now);

    TextWriter cut(tmp.File("out.txt"), TextWriter::Mode::Append, whole.Written());
    cut.WriteLine("second");
    cut.Finish();
    cut.Undo();
    EXPECT_EQ(tmp.Read("out.txt"), "first\r\n");
    ASSERT_TRUE(IdentityOfPath(tmp.File("out.txt"), now));
    EXPECT_EQ(cut.Written(), now);

    TextWriter again(tmp.File("out.txt"), TextWriter::Mode::Append, cut.Written());
    again.WriteLine("second");
    again.Close();
    EXPECT_EQ(tmp.Read("out.txt"), "first\r\nsecond\r\n");
}

// A file its user may add to but not read (mode 0200) still takes the
// series' addition: only the read-back is left out.
TEST(AppendingWriter, AFileThatCanBeAddedToButNotReadTakesTheAddition) {
    TempFolder tmp;
    tmp.Write("out.txt", kEarlier);
    ASSERT_EQ(::chmod(tmp.File("out.txt").c_str(), 0200), 0);
    ASSERT_TRUE(AsAUserWhoIsNotRoot::GiveToTheUser(tmp.File("out.txt")));
    AsAUserWhoIsNotRoot::OpenToOthers(tmp.Path());
    FileIdentity recorded;
    ASSERT_TRUE(IdentityOfPath(tmp.File("out.txt"), recorded));
    {
        const AsAUserWhoIsNotRoot user;
        ASSERT_TRUE(user.Holds()) << "this test cannot act as a user whom permissions hold";
        ASSERT_FALSE(std::ifstream(tmp.File("out.txt")).good()) << "the file can be read";
        TextWriter w(tmp.File("out.txt"), TextWriter::Mode::Append, recorded);
        w.WriteLine("added");
        w.Close();
    }
    ASSERT_EQ(::chmod(tmp.File("out.txt").c_str(), 0600), 0);
    EXPECT_EQ(tmp.Read("out.txt"), kEarlier + "added\r\n");
}

}  // namespace
