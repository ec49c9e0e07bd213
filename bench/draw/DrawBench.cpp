// Frame time of drawing a full board in the software renderer, offscreen at 1080 x 1920: 117
// sliced bricks with their hit-point labels and 1,000 balls.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/art/SpriteArt.h"
#include "engine/object/GameObject.h"
#include "engine/object/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/sdl/OffscreenFrame.h"

using namespace engine;

namespace {

constexpr int COLUMNS = 9, ROWS = 13, BALLS = 1000;

SpritePtr MakeSprite(const char* key, ShapeRecipe recipe, float border) {
    SpriteArt::Define(key, recipe);
    SpriteSettings s;
    s.recipe = key;
    s.pixelSize = {static_cast<float>(recipe.width), static_cast<float>(recipe.height)};
    s.pixelsPerUnit = 100.0f;
    s.border = {border, border, border, border};
    return Sprite::Create(s);
}

void BuildBoard() {
    Runtime::Reset();
    Screen::Reset();
    SpriteArt::Reset();
    auto* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
    camera->SetMainTag(true);
    camera->SetOrthographicSize(8.0f);
    camera->transform()->SetPosition({0, 0, -10});

    ShapeRecipe brick;
    brick.shape = ShapeRecipe::Shape::RoundedBox;
    brick.cornerRadius = 16;
    brick.outline = Color(1, 1, 1, 0.25f);
    brick.outlineWidth = 4;
    SpritePtr brickSprite = MakeSprite("bench/brick", brick, 24);
    ShapeRecipe ball;
    ball.shape = ShapeRecipe::Shape::Circle;
    ball.width = ball.height = 20;
    SpritePtr ballSprite = MakeSprite("bench/ball", ball, 0);

    for (int row = 0; row < ROWS; ++row)
        for (int col = 0; col < COLUMNS; ++col) {
            GameObject* o = GameObject::Create("Brick");
            o->transform()->SetPosition({-4.0f + col, 6.5f - row, 0});
            auto* r = o->AddComponent<SpriteRenderer>();
            r->SetSprite(brickSprite);
            r->SetDrawMode(SpriteDrawMode::Sliced);
            r->SetSize({0.92f, 0.92f});
            r->SetColor(Color::FromBytes(static_cast<uint8_t>(60 + 10 * col), static_cast<uint8_t>(120 + 5 * row), 220));
            GameObject* label = GameObject::Create("Hit Points", o->transform());
            auto* text = label->AddComponent<TextMesh>();
            text->SetText(std::to_string(1 + row * COLUMNS + col));
            text->SetFontSize(40);
            text->SetCharacterSize(0.01f);
            text->SetAnchor(TextAnchor::MiddleCenter);
            text->SetAlignment(TextAlignment::Center);
            text->SetSortingOrder(1);
        }
    for (int i = 0; i < BALLS; ++i) {
        GameObject* o = GameObject::Create("Ball");
        // Spread over the board in a fixed pattern.
        const float x = -4.3f + static_cast<float>((i * 37) % 860) / 100.0f;
        const float y = -7.5f + static_cast<float>((i * 53) % 1500) / 100.0f;
        o->transform()->SetPosition({x, y, 0});
        auto* r = o->AddComponent<SpriteRenderer>();
        r->SetSprite(ballSprite);
        r->SetSortingOrder(2);
    }
}

void BM_DrawFullBoard(benchmark::State& state) {
    BuildBoard();
    OffscreenFrame frame(Screen::width(), Screen::height());
    if (!frame.ok()) {
        state.SkipWithError("no software renderer");
        return;
    }
    frame.Draw(); // textures and words are made once, as in the game's first frame
    for (auto _ : state) frame.Draw();
    state.counters["draw_calls_per_frame"] = static_cast<double>(frame.drawer().drawCalls()) /
                                             static_cast<double>(state.iterations() + 1);
    Runtime::Reset();
}

} // namespace

BENCHMARK(BM_DrawFullBoard)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
