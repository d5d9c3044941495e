// The line reader of the Output page: line ends, encodings, the buffer rules
// for empty files and the message for a file that cannot be opened.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dataset/datamod.h"
#include "output/core/text_decoding.h"
#include "tests/support/recording_services.h"
#include "tests/support/temp_folder.h"

namespace {

// Copies only the first LineCount entries, because after an empty file is read Lines can still
// hold older entries, so comparing Lines directly would pick up stale lines.
std::vector<std::string> BufferLines(const TDataMod& dm) {
    std::vector<std::string> out;
    for (std::int32_t i = 0; i < dm.LineCount; ++i) out.push_back(dm.Lines[i]);
    return out;
}

// One line-end case: the raw bytes written to the file and the lines the reader must yield, named
// so a failing case can be told apart in the messages.
struct LineEndCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
};

TEST(OutputPageReadTextFile, ReadsEveryKindOfLineEnd) {
    const std::vector<LineEndCase> cases = {
        {"crlf", "a\r\nb\r\n", {"a", "b"}},
        {"lf", "a\nb\n", {"a", "b"}},
        {"cr", "a\rb\r", {"a", "b"}},
        {"mixed", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"no end on the last line", "one\r\ntwo", {"one", "two"}},
        {"empty lines kept", "\r\n\r\nx\r\n", {"", "", "x"}},
        {"single line without end", "only", {"only"}},
    };
    // Each case gets a fresh folder, recorder and data module so no buffer or message carries over
    // from the case before.
    for (const auto& c : cases) {
        TempFolder tmp;
        RecordingServices services;
        TDataMod dm;
        tmp.Write("t.res", c.bytes);
        ASSERT_TRUE(dm.ReadTextFile(tmp.File("t.res"))) << c.name;
        EXPECT_EQ(BufferLines(dm), c.lines) << c.name;
        // After a non-empty read the buffer length must equal LineCount, so no entries from an
        // earlier read remain.
        EXPECT_EQ(dm.Lines.Length(), dm.LineCount) << c.name;
        EXPECT_TRUE(services.messages.empty()) << c.name;
    }
}

TEST(OutputPageReadTextFile, LongLinesAreKeptWhole) {
    TempFolder tmp;
    RecordingServices services;
    TDataMod dm;
    // A 100000-character line checks that the reader keeps a long line as one entry, neither split
    // nor cut short.
    std::string longLine(100000, 'x');
    tmp.Write("long.res", longLine + "\r\nend\r\n");
    ASSERT_TRUE(dm.ReadTextFile(tmp.File("long.res")));
    ASSERT_EQ(dm.LineCount, 2);
    EXPECT_EQ(dm.Lines[0], longLine);
}

TEST(OutputPageReadTextFile, Utf8IsKeptAndLatin1IsConverted) {
    TempFolder tmp;
    RecordingServices services;
    TDataMod dm;
    // Bytes that already form valid UTF-8 pass through unchanged.
    tmp.Write("utf8.res", "Salinit\xC3\xA9 dS/m\r\n");
    ASSERT_TRUE(dm.ReadTextFile(tmp.File("utf8.res")));
    EXPECT_EQ(dm.Lines[0], "Salinit\xC3\xA9 dS/m");

    // The same text in single-byte Latin-1 is not valid UTF-8, so each high byte is widened into a
    // two-byte UTF-8 sequence; the literal is split so that "C" is not read as part of the hex
    // escape.
    tmp.Write("latin1.res", "Salinit\xE9 \xB0" "C\r\n");
    ASSERT_TRUE(dm.ReadTextFile(tmp.File("latin1.res")));
    EXPECT_EQ(dm.Lines[0], "Salinit\xC3\xA9 \xC2\xB0" "C");
}

// Besides stray high bytes, IsValidUtf8 rejects sequences cut short, overlong forms, surrogates
// and values past the top of Unicode; the empty string counts as valid.
TEST(OutputPageReadTextFile, Utf8Validation) {
    EXPECT_TRUE(IsValidUtf8(""));
    EXPECT_TRUE(IsValidUtf8("plain"));
    EXPECT_TRUE(IsValidUtf8("\xE2\x82\xAC"));          // euro sign
    EXPECT_TRUE(IsValidUtf8("\xF0\x9F\x8C\x8A"));      // four bytes
    EXPECT_FALSE(IsValidUtf8("\xE9"));                  // Latin-1 e acute
    EXPECT_FALSE(IsValidUtf8("\xC3"));                  // cut short at the end
    EXPECT_FALSE(IsValidUtf8("\xE2\x82"));              // cut short
    EXPECT_FALSE(IsValidUtf8("\xC0\xAF"));              // overlong
    EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));          // surrogate
    EXPECT_FALSE(IsValidUtf8("\xF4\x90\x80\x80"));      // beyond U+10FFFF
}

// A read replaces the buffer, shrinking it from three entries to one; an empty file sets LineCount
// to zero but leaves the previous entries in Lines, so callers must go by LineCount.
TEST(OutputPageReadTextFile, NewFileReplacesTheBufferAndEmptyFileLeavesIt) {
    TempFolder tmp;
    RecordingServices services;
    TDataMod dm;
    tmp.Write("three.res", "1\r\n2\r\n3\r\n");
    tmp.Write("one.res", "only\r\n");
    tmp.Write("empty.res", "");
    ASSERT_TRUE(dm.ReadTextFile(tmp.File("three.res")));
    ASSERT_TRUE(dm.ReadTextFile(tmp.File("one.res")));
    EXPECT_EQ(dm.LineCount, 1);
    EXPECT_EQ(dm.Lines.Length(), 1);
    EXPECT_EQ(dm.Lines[0], "only");

    ASSERT_TRUE(dm.ReadTextFile(tmp.File("empty.res")));
    EXPECT_EQ(dm.LineCount, 0);
    ASSERT_EQ(dm.Lines.Length(), 1);  // untouched
    EXPECT_EQ(dm.Lines[0], "only");
}

// A file that is not there is said to be missing, with where it comes from;
// one that is there but cannot be read may be damaged or in use.
TEST(OutputPageReadTextFile, FileThatCannotBeOpenedGivesTheReasonAndKeepsTheBuffer) {
    // The buffer is filled once with "kept" so each failing open below can be checked to leave it
    // as it was.
    TempFolder tmp;
    TDataMod dm;
    tmp.Write("a.res", "kept\r\n");
    {
        // This recorder lives only for the successful read, keeping any messages from it out of
        // the failure cases.
        RecordingServices services;
        ASSERT_TRUE(dm.ReadTextFile(tmp.File("a.res")));
    }
    // A directory named like a result file exists but cannot be read as a file, giving the "could
    // not be opened" text; the link points at a file that is never written, so it counts as
    // missing.
    std::filesystem::create_directory(tmp.File("folder.res"));
    std::filesystem::create_symlink(tmp.File("gone.res"), tmp.File("link.res"));
    const std::string rerun = ": run the input file again with Save/run.";
    const std::string fromRun = " does not exist. A result file is written by a run, beside its input file" + rerun;
    const std::string frequency =
        " does not exist. A frequency file is written by a run, beside its result file" + rerun;
    // The extension decides the hint and its case is ignored: .res and .frq name the run that
    // writes them, any other extension or none gets the general hint.
    const struct {
        std::string name, end;
    } cases[] = {
        {"missing.res", fromRun},
        {"MISSING.RES", fromRun},
        {"no-such-folder/x.res", fromRun},
        {"a.res/x.res", fromRun},  // a file where a folder should be
        {"link.res", fromRun},     // a link that leads nowhere
        {"x.frq", frequency},
        {"X.FRQ", frequency},
        {"group.prn", " does not exist. Check the file's name and folder."},
        {"notes", " does not exist. Check the file's name and folder."},
        {"folder.res", "could not be opened. It may be damaged or in use by another program."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh recorder per case, so the expected list holds exactly that case's one message.
        RecordingServices services;
        EXPECT_FALSE(dm.ReadTextFile(tmp.File(c.name)));
        EXPECT_EQ(services.messages, std::vector<std::string>{"The file \"" + tmp.File(c.name) + "\"" + c.end});
        // After every failure the buffer still holds the single "kept" line.
        EXPECT_EQ(dm.LineCount, 1);
        EXPECT_EQ(dm.Lines[0], "kept");
    }
}

}  // namespace
