// Opens the real window, drags a marker across it with SDL mouse events pushed as a user's
// would arrive, and writes the last frame as a PNG. Run by the window test under Xvfb; prints
// what happened for the test to check.
#include <cstdio>
#include <memory>
#include <string>

#include <SDL.h>

#include "engine/input/ScriptedInput.h"
#include "engine/object/GameObject.h"
#include "engine/object/Runtime.h"
#include "engine/object/Time.h"
#include "engine/pointer/PointerRouter.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/sdl/DesktopWindow.h"
#include "engine/sdl/FrameLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

// The marker follows the drag and turns green when it is let go.
class DragPad : public Component, public IBeginDragTarget, public IDragTarget, public IEndDragTarget {
public:
    // Not owned. It has to be set before the first drag event, since the handlers use it without a
    // check; main sets it right after adding the component.
    RectTransform* marker = nullptr;
    void OnBeginDrag(PointerEventData& d) override { std::printf("drag began at %.0f %.0f\n", d.position.x, d.position.y); }
    // The pointer's position can be used directly because the marker is anchored to the canvas's
    // bottom-left corner.
    void OnDrag(PointerEventData& d) override { marker->SetAnchoredPosition(d.position); }
    void OnEndDrag(PointerEventData& d) override {
        marker->SetAnchoredPosition(d.position);
        marker->gameObject()->GetComponent<Image>()->SetColor(Color::green());
        std::printf("drag ended at %.0f %.0f\n", d.position.x, d.position.y);
        // Output to a pipe is buffered, so the flush hands these lines on even if the program ends
        // abruptly later.
        std::fflush(stdout);
    }
};

RectTransform* MakeRect(const char* name, Transform* parent) {
    return static_cast<RectTransform*>(GameObject::Create(name, std::make_unique<RectTransform>(), parent)->transform());
}

// Positions are window points from the top left, as SDL reports them. SDL copies the event into
// its queue, so the local one may go out of scope.
void Push(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.state = SDL_BUTTON_LMASK;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
    }
    SDL_PushEvent(&e);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: window_probe SHOT.png\n");
        return 2;
    }
    Runtime::Reset(std::make_unique<SteadyClock>());
    std::string error;
    auto window = DesktopWindow::Open(WindowSettings{}, error);
    if (!window) {
        std::fprintf(stderr, "window_probe: %s\n", error.c_str());
        return 3;
    }
    ScriptedInput::Install(nullptr);
    PointerRouter::Install();

    auto* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
    camera->SetMainTag(true);
    camera->transform()->SetPosition({0, 0, -10});
    camera->SetBackgroundColor({0, 0, 1, 1});
    RectTransform* canvas = MakeRect("Canvas", nullptr);
    canvas->gameObject()->AddComponent<Canvas>();
    RectTransform* pad = MakeRect("Pad", canvas);
    // Anchored to opposite corners with no extra size, the pad covers the whole canvas, so a drag
    // can start anywhere. Its image is fully transparent but still takes the pointer.
    pad->SetAnchors({0, 0}, {1, 1});
    pad->SetSizeDelta({0, 0});
    pad->gameObject()->AddComponent<Image>()->SetColor(Color::clear());
    RectTransform* marker = MakeRect("Marker", canvas);
    marker->SetAnchors({0, 0}, {0, 0});
    marker->SetSizeDelta({60, 60});
    // At 60 pixels in size the marker lies wholly off the screen here, so it is seen only if the
    // drag moved it.
    marker->SetAnchoredPosition({-100, -100});
    auto* look = marker->gameObject()->AddComponent<Image>();
    look->SetColor(Color::red());
    // The marker is drawn over the pad and would otherwise catch the pointer in its place.
    look->SetRaycastTarget(false);
    pad->gameObject()->AddComponent<DragPad>()->marker = marker;

    int ww = 0, wh = 0;
    SDL_GetWindowSize(window->window(), &ww, &wh);
    // Taken from the window's size in points, the unit of mouse events, and not from the screen's
    // pixels.
    const int ax = ww * 3 / 10, ay = wh * 3 / 10, bx = ww * 7 / 10, by = wh * 6 / 10;
    // The drag, frame by frame: pressed at A, moved in steps, released at B.
    Runtime::AddHook(FrameStage::AfterUpdate, [=] {
        const long f = Time::frameCount();
        if (f == 5) {
            Push(SDL_MOUSEMOTION, ax, ay);
            Push(SDL_MOUSEBUTTONDOWN, ax, ay);
        } else if (f > 5 && f <= 15) {
            // Multiplying before dividing keeps the integer steps even. Frame 6 moves a tenth of
            // the way and frame 15 the full way, so the release in frame 16 happens where the
            // pointer already is.
            Push(SDL_MOUSEMOTION, ax + (bx - ax) * static_cast<int>(f - 5) / 10, ay + (by - ay) * static_cast<int>(f - 5) / 10);
        } else if (f == 16) {
            Push(SDL_MOUSEBUTTONUP, bx, by);
        }
    });
    std::printf("screen %d %d\n", Screen::width(), Screen::height());
    FrameLoopSettings loop;
    // The release comes in frame 16, which leaves plenty of frames for the green marker to be
    // drawn before the last one is saved.
    loop.frames = 40;
    loop.screenshot = argv[1];
    const long frames = FrameLoop::Run(*window, loop);
    std::printf("frames %ld\n", frames);
    Runtime::Shutdown();
    // The window is destroyed by hand because its own end of scope would come only after SDL_Quit.
    window.reset();
    SDL_Quit();
    return 0;
}
