// The rules every save command shares: the one-dot rule on the name part
// alone, and the words of a write that failed once the file was begun.
#include "platform/core/save_rules.h"

#include <gtest/gtest.h>

namespace {

// The rule looks only at the part after the last slash, so "run.v1/g.prn" passes with one dot,
// while "dir.v1/a.b.c" and "..prn" each have two dots in the name part and are refused. A name
// with no dot, "noext", passes too.
TEST(SaveRules, MoreThanOneDotInTheNameIsRefusedAFoldersDotsAreNot) {
    struct Case {
        const char* path;
        bool refused;
    };
    const Case cases[] = {
        {"g.prn", false},   {"a.b.prn", true},        {"graph.old.bmp", true}, {"run.v1/g.prn", false},
        {"dir.v1/a.b.c", true}, {"noext", false},       {"/x.y/z.w/g.bmp", false}, {"..prn", true},
    };
    // Each failure message carries the path, so it shows which case broke.
    for (const Case& c : cases) EXPECT_EQ(TooManyDots(c.path), c.refused) << c.path;
    EXPECT_EQ(DotCount("a.b.c"), 2);
}

TEST(SaveRules, AWriteThatFailedPartWaySaysWhatBecameOfTheFile) {
    EXPECT_TRUE(FailedWhileWriting(IoCause::DiskFull));
    EXPECT_TRUE(FailedWhileWriting(IoCause::DiskWriteError));
    // These causes stand for a file that could not be opened, so they are not counted as failing
    // while writing.
    for (IoCause cause : {IoCause::FileNotFound, IoCause::PathNotFound, IoCause::AccessDenied, IoCause::InvalidFileName})
        EXPECT_FALSE(FailedWhileWriting(cause)) << IoCauseText(cause);
    // The flag picks the middle sentence: with true the earlier file is kept, with false nothing
    // was saved. The advice after the semicolon depends on the cause.
    EXPECT_EQ(WriteFailureEnd(IoCause::DiskFull, true),
              "the disk is full. The earlier file is kept; free some space on the disk and save again.");
    EXPECT_EQ(WriteFailureEnd(IoCause::DiskFull, false),
              "the disk is full. Nothing was saved; free some space on the disk and save again.");
    EXPECT_EQ(WriteFailureEnd(IoCause::DiskWriteError, true),
              "the disk reported a write error. The earlier file is kept; save again, or in another folder.");
}

}  // namespace
