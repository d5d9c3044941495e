/*
 * Tests the core platform services one by one: bounds-checked arrays that throw RangeError,
 * comparisons at extended precision, the decimal separator and its restorer, text files with their
 * line ends and error causes, and file name parts. The decimal separator case sets the system
 * separator to ',' and puts '.' back at its end, so later cases see '.'.
 */
#include <gtest/gtest.h>

#include "platform/core/arrays.h"
#include "platform/core/decimal_separator.h"
#include "platform/core/extended.h"
#include "platform/core/file_system.h"
#include "platform/files/text_file.h"
#include "tests/support/temp_folder.h"

namespace {

TEST(Arrays, IndexOutsideBoundsIsRangeError) {
    // As used here, a SeasonArray takes indices 1 to 4, so both 0 and 5 throw.
    SeasonArray s;
    s[1] = 1.5;
    s[4] = 4.5;
    EXPECT_EQ(s[1], 1.5);
    EXPECT_THROW(s[0], RangeError);
    EXPECT_THROW(s[5], RangeError);
    LineSet lines;
    // After SetLength(2), index 1 is valid and both 2 and -1 throw.
    lines.SetLength(2);
    lines[1] = "b";
    EXPECT_THROW(lines[2], RangeError);
    EXPECT_THROW(lines[-1], RangeError);
    // The seven-character assignment keeps only the first five characters.
    ShortString<5> key = std::string("ABCDEFG");
    EXPECT_EQ(key.Str(), "ABCDE");
}

TEST(Extended, ThresholdsAtExtendedPrecision) {
    double stored = 0.001;
    EXPECT_TRUE(stored > kNegligible);  // a stored 0.001 counts as present
    // The test checks that 1 - 0.3 - 0.7 leaves a nonzero residue as an Extended, while 1 - 0.4 -
    // 0.6 comes out exactly zero.
    Extended u37 = (Extended)1 - 0.3 - 0.7;
    Extended u46 = (Extended)1 - 0.4 - 0.6;
    EXPECT_NE(u37, 0);
    EXPECT_EQ(u46, 0);
}

TEST(DecimalSeparator, RestorerPutsBackWhatWasInForce) {
    InitSystemDecimalSeparator(',');
    EXPECT_EQ(SystemDecimalSeparator(), ',');
    {
        DecimalSeparatorRestorer restore;
        // The other separator of ',' is '.'; leaving the scope, the restorer puts ',' back.
        SetDecimalSeparator(OtherDecimalSeparator(DecimalSeparator()));
        EXPECT_EQ(DecimalSeparator(), '.');
    }
    EXPECT_EQ(DecimalSeparator(), ',');
    InitSystemDecimalSeparator('.');
}

TEST(TextFiles, ReadersAcceptEveryLineEnd) {
    TempFolder tmp;
    // CRLF, LF, a lone CR and a last line with no end all split lines.
    tmp.Write("a.txt", "one\r\ntwo\nthree\rfour");
    EXPECT_EQ(ReadTextLines(tmp.File("a.txt")), (std::vector<std::string>{"one", "two", "three", "four"}));
    // The trailing "\r\n\r\n" gives a single empty line, not two.
    tmp.Write("b.txt", "x\r\n\r\n");
    EXPECT_EQ(ReadTextLines(tmp.File("b.txt")), (std::vector<std::string>{"x", ""}));
}

TEST(TextFiles, WriterUsesCrLfAndReportsCauses) {
    TempFolder tmp;
    WriteTextLines(tmp.File("w.txt"), {"a", "b"});
    EXPECT_EQ(tmp.Read("w.txt"), "a\r\nb\r\n");
    try {
        ReadTextLines(tmp.File("missing.txt"));
        FAIL();
    } catch (const InOutError& e) {
        EXPECT_STREQ(e.what(), "File not found");
    }
    try {
        // Append to a missing file throws FileNotFound and does not create the file.
        TextWriter w(tmp.File("missing.txt"), TextWriter::Mode::Append);
        FAIL();
    } catch (const InOutError& e) {
        EXPECT_EQ(e.Cause(), IoCause::FileNotFound);
    }
    std::filesystem::create_directory(tmp.File("dir"));
    EXPECT_THROW(TextWriter(tmp.File("dir"), TextWriter::Mode::Create), InOutError);
    EXPECT_THROW(ReadTextLines(tmp.File("dir")), InOutError);
    EXPECT_THROW(TextWriter(tmp.File("nofolder/x.txt"), TextWriter::Mode::Create), InOutError);
}

TEST(TextFiles, FullDiskIsReported) {
    // /dev/full opens but fails every write, so the error may come at WriteLine or at Close.
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP();
    try {
        TextWriter w("/dev/full", TextWriter::Mode::Create);
        w.WriteLine("x");
        w.Close();
        FAIL();
    } catch (const InOutError& e) {
        EXPECT_STREQ(e.what(), "Disk full");
    }
}

TEST(FileNames, PartsComeFromTheNameOnly) {
    EXPECT_EQ(FileExtension("dir.v1/run"), "");
    EXPECT_EQ(FileExtension("dir/run.inp"), ".inp");
    EXPECT_EQ(ChangeExtension("dir.v1/run", ".res"), "dir.v1/run.res");
    EXPECT_EQ(ChangeExtension("/a/b.c.inp", ".res"), "/a/b.c.res");
    EXPECT_EQ(FileFolder("/a/b.inp"), "/a/");
    EXPECT_EQ(FileNamePart("/a/b.inp"), "b.inp");
    TempFolder tmp;
    EXPECT_FALSE(FileExists(tmp.Path()));  // a folder is not a file
    // A trailing slash, an empty name, or a last part of "." or ".." names a folder; "..x" and
    // "a/.bmp" do not.
    for (const char* folder : {"out/", "/", "", "a/.", "a/..", "."}) EXPECT_TRUE(NamesAFolder(folder)) << folder;
    for (const char* file : {"out", "a/.bmp", "a/b.bmp", "..x"}) EXPECT_FALSE(NamesAFolder(file)) << file;
}

}  // namespace
