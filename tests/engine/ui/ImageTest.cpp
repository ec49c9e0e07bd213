/*
 * Checks the shapes and colours that images and labels hand over for drawing, with no drawing
 * done. The fixture sets up one filled image on a 200 x 100 rect, and most tests change its type
 * or parents and then ask for its polygon, its pieces or its effective colour. Fill shares are
 * measured as polygon areas, so they hold for any fill method and starting side. The last test
 * turns marked-up text into styled runs.
 */
#include "UiFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {
// Shoelace formula: the cross products of neighbouring corners add up to twice the signed area,
// and the modulo closes the outline. The sign depends on the winding and is dropped. An empty
// polygon, as for amount 0, skips the loop and gives 0.
float PolygonArea(const std::vector<Vector2>& p) {
    float twice = 0.0f;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vector2& a = p[i];
        const Vector2& b = p[(i + 1) % p.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) * 0.5f;
}

struct ImageTest : UiTest {
    Image* image = nullptr;
    void SetUp() override {
        UiTest::SetUp();
        // The rect is not square on purpose of the numbers below: width, height and angle each
        // give different results, so swapping them would show.
        RectTransform* rt = MakeRect("Ring", nullptr, {200, 100});
        image = rt->gameObject()->AddComponent<Image>();
        image->SetSprite(Sprite::Create({"ring", "ui/ring", {64, 64}, 100, {0.5f, 0.5f}, {16, 16, 16, 16}}));
        image->SetType(ImageType::Filled);
    }
};
} // namespace

TEST_F(ImageTest, FilledCoversItsShareOfTheRect) {
    struct Case {
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        float share;
    };
    // An eighth of Radial360 reaches the corner even on this wide rect: the triangle of 100 by 50
    // has area 2500, an eighth of 20000. Sweeping true angles would stop at 45 degrees and cover
    // just 1250.
    const Case cases[] = {
        {FillMethod::Horizontal, 0, true, 0.3f, 0.3f},
        {FillMethod::Horizontal, 1, true, 0.75f, 0.75f},
        {FillMethod::Vertical, 1, true, 0.5f, 0.5f},
        {FillMethod::Radial360, 2, true, 0.125f, 0.125f}, // top, clockwise, to the top-right corner
        {FillMethod::Radial360, 2, false, 0.25f, 0.25f},
        {FillMethod::Radial360, 0, true, 0.5f, 0.5f},
        {FillMethod::Radial360, 3, true, 0.875f, 0.875f},
        {FillMethod::Radial360, 1, true, 1.0f, 1.0f},
        {FillMethod::Radial360, 0, true, 0.0f, 0.0f},
        {FillMethod::Radial180, 0, true, 0.5f, 0.5f},
        {FillMethod::Radial90, 0, false, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        // The image is shared by all cases, so each one sets method, origin, direction and amount
        // anew.
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillClockwise(c.clockwise);
        image->SetFillAmount(c.amount);
        EXPECT_NEAR(PolygonArea(image->FillPolygon()) / (200.0f * 100.0f), c.share, 1e-4f)
            << static_cast<int>(c.method) << " " << c.origin << " " << c.amount;
    }
}

TEST_F(ImageTest, ClockwiseQuarterFromTheTopSweepsTheTopRightQuarter) {
    image->SetFillMethod(FillMethod::Radial360);
    image->SetFillOrigin(static_cast<int>(Origin360::Top));
    image->SetFillAmount(0.25f);
    auto p = image->FillPolygon();
    // The centre comes first, then the outline in the direction of the sweep. The corner needs a
    // point of its own, or the quarter would be cut off to a triangle.
    ASSERT_EQ(p.size(), 4u);
    ExpectNear(p[0], {0, 0});    // centre
    ExpectNear(p[1], {0, 50});   // top middle
    ExpectNear(p[2], {100, 50}); // top-right corner
    ExpectNear(p[3], {100, 0});  // right middle
    image->SetFillAmount(7);     // clamped
    EXPECT_FLOAT_EQ(image->fillAmount(), 1);
}

TEST_F(ImageTest, NativeSizeUsesTheCanvasReferencePixelsPerUnit) {
    RectTransform* root = MakeRect("Canvas");
    root->gameObject()->AddComponent<Canvas>();
    root->gameObject()->AddComponent<CanvasScaler>()->referencePixelsPerUnit = 50;
    image->transform()->SetParent(root, false);
    image->rectTransform()->SetAnchors({0, 0}, {1, 0});
    // The sprite's 100 pixels per unit over the canvas's 50 make 2, so 64 pixels become 32 units.
    EXPECT_FLOAT_EQ(image->pixelsPerUnit(), 2.0f);
    image->SetNativeSize();
    ExpectNear(image->rectTransform()->size(), {32, 32});
    // The anchors were stretched across the parent; they must be brought together, or the width
    // would go on following the parent's.
    EXPECT_EQ(image->rectTransform()->anchorMax(), image->rectTransform()->anchorMin());
}

TEST_F(ImageTest, SlicedPiecesCoverTheRectAndPreserveAspectFitsSimple) {
    image->SetType(ImageType::Sliced);
    auto pieces = image->Pieces();
    ASSERT_EQ(pieces.size(), 9u);
    // The borders of 16 cut the sprite into three columns and three rows. The first piece is the
    // lower left corner, which keeps its size however large the rect is.
    EXPECT_EQ(pieces[0].dest, Rect(-100, -50, 16, 16)); // 16 px at 1 px per unit
    image->SetType(ImageType::Simple);
    image->SetPreserveAspect(true);
    // The square sprite is fitted to the lower side, 100, and centred in the width of 200, so it
    // starts at x = -50.
    EXPECT_EQ(image->Pieces()[0].dest, Rect(-50, -50, 100, 100));
}

TEST_F(ImageTest, CanvasGroupAlphaMultipliesDownTheChain) {
    RectTransform* panel = MakeRect("Panel");
    RectTransform* row = MakeRect("Row", panel);
    image->transform()->SetParent(row, false);
    image->SetColor({1, 1, 1, 0.5f});
    panel->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    auto* rowGroup = row->gameObject()->AddComponent<CanvasGroup>();
    rowGroup->SetAlpha(0.8f);
    EXPECT_FLOAT_EQ(image->EffectiveColor().a, 0.5f * 0.5f * 0.8f);
    // The row's own alpha still counts, but the panel above no longer does: 0.5 * 0.8 = 0.4.
    rowGroup->SetIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(image->EffectiveColor().a, 0.5f * 0.8f);
    // A disabled group drops out together with its ignore flag, so the panel's alpha applies
    // again: 0.5 * 0.5 = 0.25.
    rowGroup->SetEnabled(false);
    EXPECT_FLOAT_EQ(image->EffectiveColor().a, 0.5f * 0.5f);
}

TEST_F(UiTest, TextRunsStartFromTheLabelsStyle) {
    auto* text = MakeRect("Label")->gameObject()->AddComponent<Text>();
    text->SetFontSize(30);
    text->SetFontStyle(FontStyle::Bold);
    text->SetColor(Color::black());
    text->SetText("2+<color=#00FF00>3</color>");
    auto runs = text->Runs();
    ASSERT_EQ(runs.size(), 2u);
    // Text outside the tag takes colour, size and boldness from the label; the tagged run after it
    // changes the colour.
    EXPECT_EQ(runs[0].style, (TextStyle{Color::black(), 30, true, false}));
    EXPECT_EQ(runs[1].style.color, Color(0, 1, 0, 1));
    EXPECT_EQ(text->VisibleText(), "2+3");
    // With rich text off the tags are ordinary characters and stay visible.
    text->SetSupportRichText(false);
    EXPECT_EQ(text->VisibleText(), "2+<color=#00FF00>3</color>");
}
