#include <gtest/gtest.h>

#include "core/helpers/MathHelper.h"
#include "engine/log/Debug.h"

using engine::Vector3;
using Nalvo2::MathHelper;

TEST(MathHelperTest, ClampIntTable) {
    struct Case {
        int value, min, max, result;
    };
    const Case cases[] = {{5, 0, 10, 5}, {-1, 0, 10, 0}, {11, 0, 10, 10}, {4, 5, 3, 3}, {9, 5, 3, 3}, {0, 5, 3, 3}};
    for (const Case& c : cases) EXPECT_EQ(MathHelper::ClampInt(c.value, c.min, c.max), c.result);
}

TEST(MathHelperTest, GetStringFormatTable) {
    struct Case {
        float number;
        const char* text;
    };
    const Case cases[] = {
        {3.05f, "3"},           // 5 hundredths are below the threshold of 10
        {3.5f, "3.50"},
        {3.1f, "3"},            // 3.1 is stored as 3.0999999: 9 hundredths
        {3.11f, "3.11"},
        {0.99f, "0.99"},
        {4.0f, "4"},
        {1234.56f, "1,234.56"},
        {1234567.0f, "1,234,567"},
        {-2.75f, "-2"},         // the negative hundredths never reach 10: the truncated whole
        {-0.5f, "0"},
        {3e9f, "2,147,483,647"}, // beyond the int range the whole part is held at its end
    };
    for (const Case& c : cases) EXPECT_EQ(MathHelper::GetStringFormat(c.number), c.text) << c.number;
}

TEST(MathHelperTest, VectorTextsAndExactComparison) {
    EXPECT_EQ(MathHelper::LogVector({1, 2.5f, -3}), "(1; 2.5; -3)");
    EXPECT_EQ(MathHelper::LogVector({0.1f, 1.0f / 3.0f, 0}), "(0.1; 0.3333333; 0)");
    engine::LogCapture log;
    EXPECT_TRUE(MathHelper::IsEqual({1, 2, 3}, {1, 2, 3}, true));
    EXPECT_FALSE(MathHelper::IsEqual({1, 2, 3}, {1, 2.5f, 4}, false));
    EXPECT_TRUE(log.Lines().empty());
    // Closer than the vector equality's 1e-5 and still different.
    EXPECT_FALSE(MathHelper::IsEqual({1, 2, 3}, {1.0000001f, 2, 3.5f}, true));
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].text, "wrong x : 1 ; 1");
    EXPECT_EQ(log.Lines()[1].text, "wrong z : 3 ; 3.5");
    EXPECT_EQ(MathHelper::RoundVector({1.234f, 5, 6}, 1), Vector3(1.234f, 5, 6));
}
