// The writer reports every failure to its caller, and a failed write never
// leaves a file that would later read as a (different) data set.
#include <sys/stat.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dataset/datamod.h"
#include "platform/core/errors.h"
#include "platform/core/file_system.h"
#include "platform/files/text_file.h"
#include "sample_data_set.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/recording_services.h"
#include "tests/support/temp_folder.h"

namespace {

std::string WriterMessage(const std::string& name) {
    return "The file \"" + name + "\"could not be opened. It may be damaged or in use by another program.";
}

TEST(InputFileWriteFailures, AFileThatCannotBeOpenedIsReported) {
    RecordingServices services;
    TempFolder folder;
    ::mkdir(folder.File("taken.inp").c_str(), 0755);
    const int filesBefore = OpenFileCount();
    for (const std::string& name : {folder.File("no/such/folder/x.inp"), folder.File("taken.inp")}) {
        services.messages.clear();
        TDataMod d = SampleDataSet();
        EXPECT_FALSE(d.WriteInputFile(name));
        EXPECT_EQ(services.messages, std::vector<std::string>{WriterMessage(name)});
    }
    EXPECT_EQ(OpenFileCount(), filesBefore);
}

bool IsCharacterDevice(const char* path) {
    struct stat st {};
    return ::stat(path, &st) == 0 && S_ISCHR(st.st_mode);
}

TEST(InputFileWriteFailures, AFullDiskIsReportedAsAFailure) {
    if (!IsCharacterDevice("/dev/full")) GTEST_SKIP() << "no /dev/full";
    RecordingServices services;
    TDataMod d = SampleDataSet();
    EXPECT_FALSE(d.WriteInputFile("/dev/full"));
    EXPECT_EQ(services.messages, std::vector<std::string>{"Disk full: \"/dev/full\"."});
    EXPECT_TRUE(IsCharacterDevice("/dev/full"));  // a device is never removed
}

// The file is refused part-way (a file-size limit stands in for a full disk):
// the earlier file stays byte for byte, and a new name gets no file at all,
// so that no later Open reads a cut file as an older layout with zeros in
// place of the lost values. Nothing else is left in the folder.
TEST(InputFileWriteFailures, APartialFileNeverReplacesTheEarlierOne) {
    for (const bool earlier : {true, false}) {
        SCOPED_TRACE(earlier ? "over an earlier file" : "a new name");
        RecordingServices services;
        TempFolder folder;
        const std::string name = folder.File("part.inp");
        if (earlier) folder.Write("part.inp", "previous content\r\n");
        TDataMod d = SampleDataSet();

        bool written = true;
        {
            FileSizeLimit limit(200);
            written = d.WriteInputFile(name);
        }
        EXPECT_FALSE(written);
        ASSERT_EQ(services.messages.size(), 1u);
        // The cause and the file it concerns.
        EXPECT_EQ(services.messages[0],
                  std::string(InOutError(InOutError::CauseFromErrno(EFBIG, true)).what()) + ": \"" + name + "\".");
        EXPECT_EQ(FileExists(name), earlier);
        if (earlier) {
            EXPECT_EQ(folder.Read("part.inp"), "previous content\r\n");
        }
        EXPECT_EQ(FolderNames(folder.Path()), earlier ? std::vector<std::string>{"part.inp"} : std::vector<std::string>{});
    }
}

// A value that cannot be written (not finite, or seasons beyond 4) is found
// before the file is opened: the old file stays as it was.
TEST(InputFileWriteFailures, AnUnwritableValueLeavesTheOldFile) {
    struct Case {
        const char* name;
        void (*spoil)(TDataMod&);
    };
    const Case cases[] = {
        {"NaN", [](TDataMod& d) { d.Dq = std::numeric_limits<double>::quiet_NaN(); }},
        {"Infinity", [](TDataMod& d) { d.Gu[2] = std::numeric_limits<double>::infinity(); }},
        {"FiveSeasons", [](TDataMod& d) { d.Ns = 5; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingServices services;
        TempFolder folder;
        folder.Write("old.inp", "previous content\r\n");
        TDataMod d = SampleDataSet();
        c.spoil(d);
        EXPECT_FALSE(d.WriteInputFile(folder.File("old.inp")));
        EXPECT_EQ(services.messages.size(), 1u);
        EXPECT_EQ(folder.Read("old.inp"), "previous content\r\n");
    }
}

// A title is one line of the file, whatever it holds.
TEST(InputFileWriteFailures, LineBreaksInATitleDoNotShiftTheFile) {
    RecordingServices services;
    TempFolder folder;
    TDataMod d = SampleDataSet();
    d.Title1 = "first\r\nsecond";
    d.Title2 = "a\nb\rc";
    ASSERT_TRUE(d.WriteInputFile(folder.File("t.inp")));
    TDataMod back;
    back.FileName = folder.File("t.inp");
    ASSERT_TRUE(back.ReadInputFile());
    EXPECT_EQ(back.LineCount, 44);
    EXPECT_EQ(back.Title1, "first  second");
    EXPECT_EQ(back.Title2, "a b c");
    EXPECT_EQ(back.Dc, d.Dc);
}

}  // namespace
