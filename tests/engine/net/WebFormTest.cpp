/*
 * Checks the encoded text WebForm builds from its fields, using a table of forms with their
 * expected strings and a separate test of field order.
 */
#include "engine/net/WebForm.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct EncodeCase {
    WebForm form;
    std::string encoded;
};

// GoogleTest finds this by argument-dependent lookup and prints the text instead of the struct's
// raw bytes.
void PrintTo(const EncodeCase& c, std::ostream* out) { *out << c.encoded; }

class WebFormEncode : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(WebFormEncode, PercentEscapesEverythingButUnreservedBytes) {
    EXPECT_EQ(GetParam().form.Encode(), GetParam().encoded);
}

// In UTF-8, "ü" is the bytes C3 BC, hence %C3%BC. A space becomes %20 and a literal plus %2B, so
// the two stay distinct.
INSTANTIATE_TEST_SUITE_P(
    Cases, WebFormEncode,
    ::testing::Values(EncodeCase{WebForm{}, ""},
                      EncodeCase{WebForm{{"appId", "42"}, {"userId", "u-1"}}, "appId=42&userId=u-1"},
                      EncodeCase{WebForm{{"a&b", "c=d"}}, "a%26b=c%3Dd"},
                      EncodeCase{WebForm{{"q", "x y+z%"}}, "q=x%20y%2Bz%25"},
                      EncodeCase{WebForm{{"name", "Grüße"}}, "name=Gr%C3%BC%C3%9Fe"},
                      EncodeCase{WebForm{{"keep", "-._~AZaz09"}}, "keep=-._~AZaz09"},
                      EncodeCase{WebForm{{"empty", ""}, {"empty", "again"}}, "empty=&empty=again"},
                      EncodeCase{WebForm{{"nul", std::string("a\0b", 3)}}, "nul=a%00b"}));

TEST(WebForm, KeepsFieldsInTheOrderAdded) {
    WebForm form;
    form.AddField("z", "1");
    form.AddField("a", "2");
    ASSERT_EQ(form.Fields().size(), 2u);
    EXPECT_EQ(form.Encode(), "z=1&a=2");
}

} // namespace
} // namespace engine
