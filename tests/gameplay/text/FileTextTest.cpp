#include "gameplay/text/FileText.h"

#include <gtest/gtest.h>

namespace {

using Tavik::FileText;

struct LinesCase {
    const char* name;
    const char* text;
    std::vector<std::string> lines;    // every line, empty ones included
    std::vector<std::string> nonEmpty; // what ReadNextLineNotEmpty returns, in order
};

const LinesCase LINE_CASES[] = {
    {"LineFeeds", "1\n2\n3", {"1", "2", "3"}, {"1", "2", "3"}},
    {"CarriageReturns", "1\r2", {"1", "2"}, {"1", "2"}},
    {"WindowsLineEndsLeaveEmptyLines", "1\r\n2\r\n", {"1", "", "2", "", ""}, {"1", "2"}},
    {"CommentCutAndTrimmed", "5 # five\n# only a remark\n", {"5", "", ""}, {"5"}},
    {"BlankLinesAndTrailingSpaces", "  a b  \n\n\t\n7   ", {"a b", "", "", "7"}, {"a b", "7"}},
    {"EmptyText", "", {""}, {}},
};

class FileTextLines : public testing::TestWithParam<LinesCase> {};

TEST_P(FileTextLines, SplitsCutsAndTrims) {
    const LinesCase& c = GetParam();
    FileText all(c.text);
    EXPECT_EQ(all.Lines(), c.lines);
    std::vector<std::string> plain;
    while (all.IsHasNextLine(false)) plain.push_back(*all.ReadNextLine(false));
    EXPECT_EQ(plain, c.lines);

    FileText text(c.text);
    std::vector<std::string> read;
    while (text.IsHasNextLineNotEmpty()) read.push_back(*text.ReadNextLine(true));
    EXPECT_EQ(read, c.nonEmpty);
    EXPECT_FALSE(text.ReadNextLineNotEmpty().has_value()) << "nothing is left once the non-empty lines are read";
}

INSTANTIATE_TEST_SUITE_P(Table, FileTextLines, testing::ValuesIn(LINE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FileText, IsHasNextLineNotEmptyDoesNotMove) {
    FileText text("\n\nx");
    EXPECT_TRUE(text.IsHasNextLineNotEmpty());
    EXPECT_EQ(text.LineReadCount(), 0);
    EXPECT_EQ(*text.ReadNextLineNotEmpty(), "x");
    EXPECT_FALSE(text.IsHasNextLine(true));
}

TEST(FileText, ReadNextIntNamesWhatIsWrong) {
    FileText text(" 12 \nabc\n");
    std::string error;
    EXPECT_EQ(text.ReadNextInt("rows", error), 12);
    EXPECT_FALSE(text.ReadNextInt("cols", error));
    EXPECT_EQ(error, "the cols is no whole number: \"abc\"");
    EXPECT_FALSE(text.ReadNextInt("first", error));
    EXPECT_EQ(error, "the text ends before the first");
}

TEST(ParseInt, TakesWholeNumbersWithSpacesOnly) {
    EXPECT_EQ(Tavik::ParseInt(" -1 "), -1);
    EXPECT_EQ(Tavik::ParseInt("3"), 3);
    for (const char* bad : {"", " ", "3x", "1.5", "x", "99999999999", "1 2"}) EXPECT_FALSE(Tavik::ParseInt(bad)) << bad;
}

} // namespace
