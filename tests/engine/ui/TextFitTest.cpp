/*
 * Checks how a text picks its drawn size when it may shrink or grow to fit. BestFitSize searches a
 * range of sizes using a predicate that says whether a size fits; Text applies the same idea
 * between its own limits and scales its styled runs along with the result.
 */
#include "UiFixture.h"
#include "engine/ui/Text.h"

using namespace engine;

// A text `width` units wide at size 1 fits a box of `room` up to size room / width.
TEST(BestFitSizeTest, TheLargestSizeInRangeThatFitsIsChosen) {
    struct Case {
        int min, max;
        float room;
        int expected;
    } cases[] = {{10, 40, 300, 30}, {10, 40, 1000, 40}, {10, 40, 50, 10}, {10, 40, 310, 31}, {20, 20, 500, 20}};
    const float width = 10.0f;
    for (const Case& c : cases) {
        int tries = 0;
        // Bisection relies on the predicate being true up to some size and false beyond it. A room
        // of 50 fits no size from 10 to 40, and the minimum comes back regardless. The 31 sizes
        // need about five halvings, so 7 leaves a little slack.
        const int size = BestFitSize(c.min, c.max, [&](int s) {
            ++tries;
            return s * width <= c.room;
        });
        EXPECT_EQ(size, c.expected) << c.room;
        EXPECT_LE(tries, 7) << "bisection, not a walk over every size";
    }
}

TEST_F(UiTest, BestFitSizesComeFromTheRangeAndScaleEveryRun) {
    auto* text = MakeRect("Title")->gameObject()->AddComponent<Text>();
    text->SetFontSize(20);
    text->SetText("a<size=40>b</size>");
    EXPECT_EQ(text->DrawnFontSize([](int) { return false; }), 20) << "off: the font size";
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextSizes(12, 30);
    EXPECT_EQ(text->DrawnFontSize([](int s) { return s <= 25; }), 25);
    EXPECT_EQ(text->DrawnFontSize([](int) { return false; }), 12);
    // Runs keep their ratio to the font size of 20: the run tagged 40 is twice as large, so at 10
    // it becomes 20.
    const auto runs = text->RunsAtSize(10);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_FLOAT_EQ(runs[0].style.size, 10.0f);
    EXPECT_FLOAT_EQ(runs[1].style.size, 20.0f);
    // The minimum is raised to 1, and the maximum is then kept from falling below it.
    text->SetResizeTextSizes(0, -5);
    EXPECT_EQ(text->resizeTextMinSize(), 1);
    EXPECT_EQ(text->resizeTextMaxSize(), 1);
}
