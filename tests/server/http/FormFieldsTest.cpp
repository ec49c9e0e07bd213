/*
 * Checks the decoding of form-encoded text into an ordered list of fields, and the lookup by name
 * on top of it. Two tables drive Parse, one with text it accepts and one with text it refuses with
 * a reason; the lookup test builds its fields directly.
 */
#include <gtest/gtest.h>

#include "server/http/FormFields.h"

using server::FormFields;

namespace {

struct FormCase {
    const char* encoded;
    std::vector<FormFields::Field> fields;
};

struct MalformedCase {
    const char* encoded;
};

class FormFieldsDecode : public ::testing::TestWithParam<FormCase> {};
class FormFieldsRefuse : public ::testing::TestWithParam<MalformedCase> {};

} // namespace

TEST_P(FormFieldsDecode, FieldsComeBackDecodedInOrder) {
    std::string error;
    const std::optional<FormFields> parsed = FormFields::Parse(GetParam().encoded, error);
    ASSERT_TRUE(parsed) << error;
    EXPECT_EQ(parsed->All(), GetParam().fields);
}

// Text is split at & and the first = before escapes are decoded, so %26 and %3d stay inside a
// value and a=x=y gives "x=y". Names are decoded too: %66%62Id becomes fbId. Empty pieces between
// two & are dropped, while a bare name is kept with an empty value. The NUL case needs a counted
// string, as a literal would end at the zero byte.
INSTANTIATE_TEST_SUITE_P(
    Table, FormFieldsDecode,
    ::testing::Values(FormCase{"", {}}, FormCase{"a=1&b=2", {{"a", "1"}, {"b", "2"}}},
                      FormCase{"name=Ann+Lee", {{"name", "Ann Lee"}}},
                      FormCase{"v=%26%3d%2B%20%C3%A9", {{"v", "&=+ \xC3\xA9"}}},
                      FormCase{"a=1&&b=", {{"a", "1"}, {"b", ""}}}, FormCase{"flag", {{"flag", ""}}},
                      FormCase{"a=x=y", {{"a", "x=y"}}}, FormCase{"a=1&a=2", {{"a", "1"}, {"a", "2"}}},
                      FormCase{"nul=%00", {{"nul", std::string(1, '\0')}}},
                      FormCase{"%66%62Id=7", {{"fbId", "7"}}}));

// An escape needs two hex digits after the percent sign, in names as in values, and one bad field
// refuses the whole text.
TEST_P(FormFieldsRefuse, ABrokenEscapeIsRefusedWithAReason) {
    std::string error;
    EXPECT_FALSE(FormFields::Parse(GetParam().encoded, error));
    EXPECT_NE(error.find("percent-escape"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Table, FormFieldsRefuse,
                         ::testing::Values(MalformedCase{"a=%zz"}, MalformedCase{"a=%4"}, MalformedCase{"a=%"},
                                           MalformedCase{"%=1"}, MalformedCase{"ok=1&bad=%g1"}));

TEST(FormFieldsLookup, TheFirstValueOfANameAndNothingForAMissingOne) {
    const FormFields fields({{"a", "1"}, {"a", "2"}, {"empty", ""}});
    EXPECT_EQ(fields.Value("a"), "1");
    EXPECT_TRUE(fields.Has("empty"));
    EXPECT_FALSE(fields.Has("b"));
    // A missing name reads as "", just like a field that is present but empty; only Has tells the
    // two apart.
    EXPECT_EQ(fields.Value("b"), "");
}
