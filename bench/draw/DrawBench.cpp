// Frame time of drawing a full board at 1080 x 1920 in play: 117 sliced bricks with their
// hit-point labels under 1,000 balls; every frame each ball moves and two bricks are hit (their
// number and colour change). In SDL's software renderer offscreen, and in its OpenGL renderer
// when a display is there (under Xvfb: xvfb-run -s "-screen 0 1080x1920x24" bench_draw);
// each with the board kept in the camera's cached layer and drawn whole every frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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
constexpr int WIDTH = 1080, HEIGHT = 1920;
// Higher than the labels' order of 1 and also the limit given to SetCachedBelow, so the cached
// layer holds bricks and labels while the balls are drawn over it each frame. Raising a label to 2
// or more would take it out of that layer.
constexpr int BALL_ORDER = 2;

// Registers the recipe under its key first, because the sprite settings refer to it only by that
// key. At 100 pixels per unit the 20-pixel ball becomes 0.2 units wide. The same border is used on
// all four sides, and 0 means nothing is held back from stretching.
SpritePtr MakeSprite(const char* key, ShapeRecipe recipe, float border) {
    SpriteArt::Define(key, recipe);
    SpriteSettings s;
    s.recipe = key;
    s.pixelSize = {static_cast<float>(recipe.width), static_cast<float>(recipe.height)};
    s.pixelsPerUnit = 100.0f;
    s.border = {border, border, border, border};
    return Sprite::Create(s);
}

// Borrowed pointers to objects that live in the runtime; they are dead after the next
// Runtime::Reset. Bricks and labels are filled in step, so labels[i] belongs to bricks[i], with i
// = row * COLUMNS + col.
struct Board {
    std::vector<SpriteRenderer*> bricks;
    std::vector<TextMesh*> labels;
    std::vector<Transform*> balls;
    long frame = 0;
};

// Starts from a reset runtime, screen and sprite art, so each run of a benchmark measures the same
// board whatever ran before it.
Board BuildBoard() {
    Runtime::Reset();
    Screen::Reset();
    Screen::SetSize(WIDTH, HEIGHT);
    SpriteArt::Reset();
    auto* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
    camera->SetMainTag(true);
    camera->SetOrthographicSize(8.0f);
    camera->transform()->SetPosition({0, 0, -10});
    camera->SetCachedBelow("Default", BALL_ORDER); // the board under the balls

    ShapeRecipe brick;
    brick.shape = ShapeRecipe::Shape::RoundedBox;
    brick.cornerRadius = 16;
    brick.outline = Color(1, 1, 1, 0.25f);
    brick.outlineWidth = 4;
    // The border of 24 pixels is wider than the corner radius of 16, so a sliced brick keeps its
    // round corners whole when it is resized.
    SpritePtr brickSprite = MakeSprite("bench/brick", brick, 24);
    ShapeRecipe ball;
    ball.shape = ShapeRecipe::Shape::Circle;
    ball.width = ball.height = 20;
    SpritePtr ballSprite = MakeSprite("bench/ball", ball, 0);

    Board board;
    for (int row = 0; row < ROWS; ++row)
        for (int col = 0; col < COLUMNS; ++col) {
            GameObject* o = GameObject::Create("Brick");
            // Columns stand at x from -4 to 4 and rows at y from 6.5 down to -5.5, one unit apart;
            // the brick size of 0.92 leaves a gap of 0.08.
            o->transform()->SetPosition({-4.0f + col, 6.5f - row, 0});
            auto* r = o->AddComponent<SpriteRenderer>();
            r->SetSprite(brickSprite);
            r->SetDrawMode(SpriteDrawMode::Sliced);
            r->SetSize({0.92f, 0.92f});
            // The last brick, column 8 and row 12, gets red 140 and green 180, so the sums stay
            // within a byte. Red, green and blue are never all equal, which the colour change in
            // Play relies on.
            r->SetColor(Color::FromBytes(static_cast<uint8_t>(60 + 10 * col), static_cast<uint8_t>(120 + 5 * row), 220));
            GameObject* label = GameObject::Create("Hit Points", o->transform());
            auto* text = label->AddComponent<TextMesh>();
            text->SetText(std::to_string(1 + row * COLUMNS + col));
            text->SetFontSize(40);
            text->SetCharacterSize(0.01f);
            text->SetAnchor(TextAnchor::MiddleCenter);
            text->SetAlignment(TextAlignment::Center);
            text->SetSortingOrder(1);
            board.bricks.push_back(r);
            board.labels.push_back(text);
        }
    // The balls get no position here; the first call of Play spreads them out, so the warm-up
    // frames draw them all in one place.
    for (int i = 0; i < BALLS; ++i) {
        GameObject* o = GameObject::Create("Ball");
        auto* r = o->AddComponent<SpriteRenderer>();
        r->SetSprite(ballSprite);
        r->SetSortingOrder(BALL_ORDER);
        board.balls.push_back(o->transform());
    }
    return board;
}

// One frame of play: every ball a step further along its own line, two bricks hit.
void Play(Board& board) {
    // Positions are worked out from the frame number rather than added up, so frame f shows the
    // same picture in the cached and the uncached run.
    const long f = board.frame++;
    for (size_t i = 0; i < board.balls.size(); ++i) {
        // Each ball heads about 137.5 degrees further round than the one before, which spreads the
        // directions over the circle.
        const float angle = static_cast<float>(i) * 2.3999632f;
        // Counted in hundredths of a unit: a ball moves 0.09 units a frame and x stays between
        // -4.3 and 4.3. Ball 30 starts at 1110 % 860 = 250, so at x = -1.8. fmod keeps the sign
        // and fabs folds it, so a ball turns back at the left edge but jumps from the right edge
        // to the left one.
        const float x = std::fmod(static_cast<float>(i * 37 % 860) + static_cast<float>(f) * 9.0f * std::cos(angle), 860.0f);
        const float y = std::fmod(static_cast<float>(i * 53 % 1500) + static_cast<float>(f) * 9.0f * std::sin(angle), 1500.0f);
        board.balls[i]->SetPosition({-4.3f + std::fabs(x) / 100.0f, -7.5f + std::fabs(y) / 100.0f, 0});
    }
    // With 117 bricks the two picks never coincide: frame 0 hits bricks 0 and 5, frame 1 hits 7
    // and 18. The first pick visits every brick in turn, the second cycles through nine of them.
    for (long k : {f * 7, f * 13 + 5}) {
        const size_t b = static_cast<size_t>(k) % board.bricks.size();
        board.labels[b]->SetText(std::to_string(1 + (f + static_cast<long>(b)) % 300));
        const Color c = board.bricks[b]->color();
        // Rotating the channels gives a new colour at each hit without any random state; after
        // three hits the brick has its first colour again.
        board.bricks[b]->SetColor(Color(c.g, c.b, c.r, 1.0f));
    }
}

// Shared by both renderers: drawFrame must draw one whole frame with the given drawer. The board
// is built here, so the caller needs only a working renderer.
void Measure(benchmark::State& state, SceneDrawer& drawer, const std::function<void()>& drawFrame, bool cached) {
    Board board = BuildBoard();
    drawer.SetCaching(cached);
    for (int i = 0; i < 3; ++i) drawFrame(); // textures and words are made once, as in the game's first frames
    // Taken after the warm-up, so those three frames don't count in the calls per frame.
    const long callsBefore = drawer.drawCalls();
    double redrawn = 0;
    for (auto _ : state) {
        // Moving the balls and changing the bricks is kept out of the measured time, which covers
        // drawing alone.
        state.PauseTiming();
        Play(board);
        state.ResumeTiming();
        drawFrame();
        // Without a cached layer nothing is added, and the share below reads 0 although the board
        // is drawn. With one, 20,736 redrawn pixels a frame out of 2,073,600 give a share of 0.01.
        if (const CachedLayer* layer = drawer.LayerOf(*Camera::main())) redrawn += static_cast<double>(layer->redrawnPixels());
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["draw_calls_per_frame"] = static_cast<double>(drawer.drawCalls() - callsBefore) / frames;
    state.counters["board_share_redrawn"] = redrawn / frames / (static_cast<double>(WIDTH) * HEIGHT);
    Runtime::Reset();
}

void BM_DrawSoftware(benchmark::State& state) {
    Screen::SetSize(WIDTH, HEIGHT);
    OffscreenFrame frame(WIDTH, HEIGHT);
    if (!frame.ok()) {
        state.SkipWithError("no software renderer");
        return;
    }
    Measure(state, frame.drawer(), [&] { frame.Draw(); }, state.range(0) != 0);
}

// A window with SDL's OpenGL renderer; each frame waits until the picture is finished.
void BM_DrawOpenGL(benchmark::State& state) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no display");
        return;
    }
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, WIDTH, HEIGHT, SDL_WINDOW_OPENGL);
    // The index -1 takes the first driver that supports the flags, which need not be OpenGL, hence
    // the check of the name below.
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE) : nullptr;
    SDL_RendererInfo info{};
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || std::string(info.name) != "opengl") {
        state.SkipWithError("no OpenGL renderer");
    } else {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        Screen::SetSize(w, h);
        auto drawer = std::make_unique<SceneDrawer>(renderer);
        Uint32 pixel = 0;
        const SDL_Rect one{0, 0, 1, 1};
        Measure(state, *drawer, [&] {
            drawer->Draw(SDL_Rect{0, 0, w, h});
            // Reading back a single pixel makes OpenGL finish the queued drawing; without it the
            // time would cover little more than issuing the commands. The 4 is the row length in
            // bytes of one pixel.
            SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
        }, state.range(0) != 0);
        // The drawer works on this renderer, so it has to go before the renderer is destroyed.
        drawer.reset();
    }
    // Both the skipped and the measured path end here, so either pointer may be null.
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace

BENCHMARK(BM_DrawSoftware)->ArgName("cached")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(1.0)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DrawOpenGL)->ArgName("cached")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(1.0)->Repetitions(5)->ReportAggregatesOnly(true);
