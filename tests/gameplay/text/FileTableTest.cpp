#include "gameplay/text/FileTable.h"

#include <gtest/gtest.h>

namespace {

using Tavik::FileTable;
using Tavik::FileText;

TEST(FileTable, StoresTheFirstGridLineAsTheTopRow) {
    FileText text("2\n3\n1,2,3\n\r\n 3, -1 , 7,99\n");
    FileTable table;
    ASSERT_TRUE(table.SetData(text)) << table.Error();
    EXPECT_EQ(table.GetTotalRows(), 2);
    EXPECT_EQ(table.GetTotalCols(), 3);
    EXPECT_EQ(table.mapData, (std::vector<std::vector<int>>{{3, -1, 7}, {1, 2, 3}})) << "pieces past cols are ignored";
    std::vector<std::tuple<int, int, int>> cells;
    table.ReadData([&](int r, int c, int v) { cells.emplace_back(r, c, v); });
    ASSERT_EQ(cells.size(), 6u);
    EXPECT_EQ(cells.front(), std::make_tuple(0, 0, 3));
    EXPECT_EQ(cells.back(), std::make_tuple(1, 2, 3));
}

struct BadCase {
    const char* name;
    const char* text;
    const char* error;
};

const BadCase BAD_CASES[] = {
    {"MissingRowCount", "", "the text ends before the row count"},
    {"BadColumnCount", "2\nthree\n", "the column count is no whole number: \"three\""},
    {"MissingLine", "2\n2\n1,2\n", "grid line 2 of 2 is missing"},
    {"ShortLine", "1\n3\n1,2\n", "grid line 1 has fewer than 3 values: \"1,2\""},
    {"BadNumber", "1\n2\n1,x\n", "grid line 1, value 2 is no whole number: \"x\""},
    {"EmptyPiece", "1\n2\n1,,2\n", "grid line 1, value 2 is no whole number: \"\""},
    {"NegativeSize", "-1\n2\n", "a grid of -1 x 2 cells"},
};

class FileTableBad : public testing::TestWithParam<BadCase> {};

TEST_P(FileTableBad, FailsWithTheReasonAndKeepsTheOldGrid) {
    FileTable table;
    FileText good("1\n1\n5\n");
    ASSERT_TRUE(table.SetData(good));
    FileText bad(GetParam().text);
    EXPECT_FALSE(table.SetData(bad));
    EXPECT_EQ(table.Error(), GetParam().error);
    EXPECT_EQ(table.GetTotalRows(), 1);
    EXPECT_EQ(table.Get(0, 0), 5);
}

INSTANTIATE_TEST_SUITE_P(Table, FileTableBad, testing::ValuesIn(BAD_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FileTable, EmptyUntilSet) {
    FileTable table;
    EXPECT_EQ(table.GetTotalRows(), 0);
    EXPECT_EQ(table.GetTotalCols(), 0);
    int calls = 0;
    table.ReadData([&](int, int, int) { ++calls; });
    EXPECT_EQ(calls, 0);
}

} // namespace
