// A series' result and frequency files that do not end at the same year (a
// series stopped between its two additions of a year, or files another
// program changed) give no group: Go names the file that is short, what the
// difference tells and what to do; the files of a run in one go are read as
// they are.
#include <string>
#include <vector>

#include "tests/output_core/group_fixture.h"

namespace {

// Cuts the file before its first line that begins with `start`.
void CutBefore(const std::string& path, const std::string& start) {
    std::vector<std::string> lines = ReadTextLines(path);
    std::size_t keep = 0;
    while (keep < lines.size() && lines[keep].rfind(start, 0) != 0) ++keep;
    ASSERT_LT(keep, lines.size()) << start;
    lines.resize(keep);
    WriteTextLines(path, lines);
}

class SeriesFilesAgree : public GroupTest {};

TEST_F(SeriesFilesAgree, FilesThatEndAtDifferentYearsGiveNoGroupAndNameTheShortOne) {
    struct Case {
        const char* name;
        const char* cut;         // ".frq" or ".res": the file that lost its last year
        const char* firstLine;   // the line the cut starts at
        const char* said;
    };
    const Case cases[] = {
        {"the frequency file a year short", ".frq", " \"YEAR:     3\"",
         "The frequency file \"{F}\" holds years 0 to 2, the result file \"{R}\" years 0 to 3: the frequency file "
         "lacks year 3, as when the series stopped between its two additions of that year, or another program cut "
         "the file. Start the series again with Save/run to write both files anew."},
        // More than the one year a series stopped midway leaves.
        {"the frequency file two years short", ".frq", " \"YEAR:     2\"",
         "The frequency file \"{F}\" holds years 0 to 1, the result file \"{R}\" years 0 to 3: the two files do not "
         "end at the same year, and a series never leaves them so: another program has changed one of them. Start "
         "the series again with Save/run to write both files anew."},
        // The year's empty first line stays: the block heading goes.
        {"the result file a year short", ".res", "  YEAR:    3",
         "The result file \"{R}\" holds years 0 to 2, the frequency file \"{F}\" years 0 to 3: the two files do not "
         "end at the same year, and a series never leaves them so: another program has changed one of them. Start "
         "the series again with Save/run to write both files anew."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string res = Example("year_by_year");
        const std::string frq = tmp.File("year_by_year.frq");
        CutBefore(c.cut == std::string(".frq") ? frq : res, c.firstLine);
        std::string said = c.said;
        said.replace(said.find("{F}"), 3, frq);
        said.replace(said.find("{R}"), 3, res);
        for (const int category : {1, 13}) {
            services.messages.clear();
            EXPECT_TRUE(Go(category, res, GroupGoOutcome::Failed).empty());
            EXPECT_EQ(services.messages, std::vector<std::string>{said}) << "category " << category;
        }
        // Shown as the frequency file, the same.
        services.messages.clear();
        Go(13, frq, GroupGoOutcome::Failed);
        EXPECT_EQ(services.messages, std::vector<std::string>{said});
    }
}

TEST_F(SeriesFilesAgree, TheFilesOfARunInOneGoAreReadAsTheyAre) {
    const std::string res = Example("two_seasons_drains_reuse");
    const std::vector<std::string> whole = Go(1, res);
    CutBefore(tmp.File("two_seasons_drains_reuse.frq"), " \"YEAR:     2\"");
    EXPECT_EQ(Go(1, res), whole);
    EXPECT_TRUE(services.messages.empty());
}

}  // namespace
