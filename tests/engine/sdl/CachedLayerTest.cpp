// A camera's cached layer against a full redraw: after each kind of change to what lies in it,
// the picture is the one drawing everything again gives, and a small change redraws little.
#include <functional>
#include <string>
#include <vector>

#include "DrawFixture.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"

using namespace engine;

namespace {

constexpr int LIMIT = 5; // the camera keeps what sorts below this order
constexpr int TOLERANCE = 3;

struct Scene {
    SpriteRenderer* red = nullptr;
    SpriteRenderer* green = nullptr;
    SpriteRenderer* ball = nullptr; // over the layer
    TextMesh* label = nullptr;
    Camera* camera = nullptr;
    Camera* mapCamera = nullptr; // draws into the texture a board image shows
    RectTransform* masked = nullptr; // an image cut by the rect mask over it
};

struct Change {
    const char* name;
    std::function<void(Scene&)> apply;
    bool small; // redraws a small part of the layer
};

void PrintTo(const Change& change, std::ostream* os) { *os << change.name; }

class CachedLayerTest : public DrawTest, public ::testing::WithParamInterface<Change> {
protected:
    Scene Build() {
        Scene s;
        s.camera = camera;
        camera->SetCachedBelow("Default", LIMIT);
        s.red = MakeSprite("Red", {-1, 1, 0}, Color::red(), 1);
        s.green = MakeSprite("Green", {-0.6f, 1.2f, 0}, Color::green(), 2);
        s.ball = MakeSprite("Ball", {1, -1, 0}, Color::white(), LIMIT);
        auto* label = GameObject::Create("Label")->AddComponent<TextMesh>();
        label->transform()->SetPosition({1, 2, 0});
        label->SetText("12");
        label->SetFontSize(40);
        label->SetCharacterSize(0.02f);
        label->SetSortingOrder(3);
        s.label = label;
        // A second camera draws into a texture shown on the board: its pixels change by themselves.
        auto texture = RenderTexture::Make(32, 32);
        s.mapCamera = GameObject::Create("Map Camera")->AddComponent<Camera>();
        s.mapCamera->transform()->SetPosition({100, 0, -10});
        s.mapCamera->SetTargetTexture(texture);
        s.mapCamera->SetBackgroundColor({1, 1, 0, 1});
        auto* canvasRoot = static_cast<RectTransform*>(
            GameObject::Create("World Canvas", std::make_unique<RectTransform>())->transform());
        auto* canvas = canvasRoot->gameObject()->AddComponent<Canvas>();
        canvas->SetRenderMode(RenderMode::WorldSpace);
        canvas->SetSortingOrder(4);
        canvasRoot->SetSizeDelta({1, 1});
        canvasRoot->SetPosition({-1, -2, 0});
        auto* raw = MakeRect("Map", canvasRoot, {0, 0}, {1, 1})->gameObject()->AddComponent<RawImage>();
        raw->SetTexture(texture);
        // A strip under a mask half its width: only the half inside may show.
        RectTransform* mask = MakeRect("Mask", canvasRoot, {1.5f, 0}, {1, 1});
        mask->gameObject()->AddComponent<RectMask2D>();
        s.masked = MakeRect("Strip", mask, {-0.5f, 0.25f}, {2, 0.5f});
        s.masked->gameObject()->AddComponent<Image>()->SetColor(Color::green());
        return s;
    }

    std::vector<Rgba8> Pixels() const {
        std::vector<Rgba8> out;
        out.reserve(static_cast<size_t>(W) * H);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) out.push_back(frame->PixelAt(x, y));
        return out;
    }

    // Where the cached picture and a full redraw differ by more than the tolerance, and how many.
    static std::string Differences(const std::vector<Rgba8>& a, const std::vector<Rgba8>& b) {
        int count = 0;
        std::string first;
        for (size_t i = 0; i < a.size(); ++i) {
            if (Near(a[i], b[i], TOLERANCE)) continue;
            if (count++ == 0)
                first = "first at (" + std::to_string(i % W) + ", " + std::to_string(i / W) + "): cached " +
                        std::to_string(a[i].r) + "," + std::to_string(a[i].g) + "," + std::to_string(a[i].b) +
                        " against " + std::to_string(b[i].r) + "," + std::to_string(b[i].g) + "," + std::to_string(b[i].b);
        }
        return count == 0 ? "" : std::to_string(count) + " pixels differ, " + first;
    }
};

TEST_P(CachedLayerTest, TheCachedPictureIsTheFullRedrawsAfterAChange) {
    Scene scene = Build();
    for (int i = 0; i < 3; ++i) frame->Draw(); // pictures are made on the second frame they are asked for
    GetParam().apply(scene);
    frame->Draw();
    const CachedLayer* layer = frame->drawer().LayerOf(*camera);
    ASSERT_NE(layer, nullptr);
    const bool redrewAll = layer->redrewAll();
    const std::vector<Rgba8> cached = Pixels();

    frame->drawer().SetCaching(false);
    frame->Draw();
    EXPECT_EQ(Differences(cached, Pixels()), "");
    if (GetParam().small) {
        EXPECT_FALSE(redrewAll) << "a small change redraws only where it is";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, CachedLayerTest,
    ::testing::Values(
        Change{"nothing", [](Scene&) {}, true},
        Change{"colour", [](Scene& s) { s.red->SetColor(Color::blue()); }, true},
        Change{"move", [](Scene& s) { s.green->transform()->SetPosition({1.5f, -0.5f, 0}); }, true},
        Change{"order", [](Scene& s) { s.red->SetSortingOrder(3); }, true},
        Change{"hidden", [](Scene& s) { s.green->gameObject()->SetActive(false); }, true},
        Change{"destroyed", [](Scene& s) { DestroyImmediate(s.red->gameObject()); }, true},
        Change{"text", [](Scene& s) { s.label->SetText("7"); }, true},
        Change{"leaves the layer", [](Scene& s) { s.green->SetSortingOrder(LIMIT + 1); }, true},
        Change{"joins the layer", [](Scene& s) { s.ball->SetSortingOrder(0); }, true},
        Change{"masked", [](Scene& s) { s.masked->SetAnchoredPosition({-0.25f, 0.5f}); }, true},
        Change{"live texture", [](Scene& s) { s.mapCamera->SetBackgroundColor({0, 1, 1, 1}); }, true},
        Change{"background", [](Scene& s) { s.camera->SetBackgroundColor({0.3f, 0, 0.3f, 1}); }, false},
        Change{"everything moves", [](Scene& s) { s.camera->transform()->SetPosition({0.25f, 0.5f, -10}); }, false}),
    [](const ::testing::TestParamInfo<Change>& info) {
        std::string name = info.param.name;
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    });

TEST_F(DrawTest, AFrameWithNothingChangedRedrawsNothingOfTheLayer) {
    camera->SetCachedBelow("Default", LIMIT);
    MakeSprite("Red", {0, 0, 0}, Color::red(), 1);
    for (int i = 0; i < 3; ++i) frame->Draw();
    frame->Draw();
    const CachedLayer* layer = frame->drawer().LayerOf(*camera);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->redrawnPixels(), 0);
    EXPECT_EQ(AtWorld(0, 0), RED);
}

} // namespace
