/*
 * Checks that ruby counts are shortened to K from 10000 and to M from 10000000.
 */
#include <gtest/gtest.h>

#include "core/helpers/RubyFormat.h"

using Nalvo2::RubyFormat;

TEST(RubyFormatTest, PlainThenThousandsThenMillions) {
    struct Case {
        int ruby;
        const char* text;
    };
    // The rest is cut off, not rounded: 10999 gives 10K and 9999999 stays 9999K. Negative amounts
    // are not shortened, however large.
    const Case cases[] = {{0, "0"},           {850, "850"},         {9999, "9999"},       {-5, "-5"},
                          {10000, "10K"},     {10999, "10K"},       {9999999, "9999K"},   {10000000, "10M"},
                          {12345678, "12M"},  {2147483647, "2147M"}, {-20000, "-20000"}};
    for (const Case& c : cases) EXPECT_EQ(RubyFormat::GetRubyFormat(c.ruby), c.text) << c.ruby;
}
