/*
 * Builds a scene in which a shot can be run frame by frame and its events inspected afterwards. A
 * test calls Build, then StartGame, then Shoot, and steps with Frame or RunShot. Build has to come
 * first, because the other methods use the pointers and the component store that it sets up.
 * Events go in through the EventController on the root, and what the recorder hears is kept in one
 * growing list, which RunShot polls to learn that the turn is over.
 */
#pragma once
// A game scene for the ball stream: camera, a walled box whose floor is the stop line, and under
// the scene root the ball controller, a recording stand-in of the obstacle runtime and a
// listener that records the events the controller raises.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "core/components/Components.h"
#include "core/driver/EventController.h"
#include "core/systems/Systems.h"
#include "engine/object/Runtime.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tweens.h"
#include "gameplay/balls/BallController.h"
#include "screens/tutorial/TutorialSystem.h"
#include "tests/gameplay/balls/BallBoardScene.h"

namespace ball_test {

constexpr double FRAME = 1.0 / 60.0;

// One recorded event. shotTime and tick are both -1 when the sender was not a BallController.
struct Heard {
    Nalvo2::GameEvent event;
    Nalvo2::Params param;
    float shotTime; // the controller's shot time when it was raised
    int tick;
};

class EventRecorder : public engine::Component, public Nalvo2::IEventListener {
public:
    void OnEventRaise(Nalvo2::GameEvent e, const Nalvo2::Box& sender, const Nalvo2::Params& param) override {
        // The box yields a pointer only if it holds exactly a BallController*; any other sender
        // gives null here, which selects the -1 values below.
        auto* const* controller = sender.TryGet<Nalvo2::BallController*>();
        heard.push_back(
            {e, param, controller ? (*controller)->ShotTime() : -1.0f, controller ? (*controller)->TimeTick() : -1});
        // Runs after the push, so the callback already finds this event in heard, and during the
        // raise, so it sees the game's state at that moment.
        if (onEvent) onEvent(e, param);
    }
    int Count(Nalvo2::GameEvent e) const {
        int n = 0;
        for (const Heard& h : heard) n += h.event == e;
        return n;
    }
    // The result points into heard, so a later event can make the vector grow and leave it
    // dangling. Read it before stepping on.
    const Heard* First(Nalvo2::GameEvent e) const {
        for (const Heard& h : heard)
            if (h.event == e) return &h;
        return nullptr;
    }
    // Positions follow the order of raising, so comparing two of them tells which event came
    // first; -1 means not heard.
    int IndexOf(Nalvo2::GameEvent e) const {
        for (size_t i = 0; i < heard.size(); ++i)
            if (heard[i].event == e) return static_cast<int>(i);
        return -1;
    }
    std::vector<Heard> heard;
    std::function<void(Nalvo2::GameEvent, const Nalvo2::Params&)> onEvent;
};

struct BallStreamScene {
    static constexpr float HALF_W = 2.5f;
    static constexpr float TOP = 4.0f;
    static constexpr float FLOOR = -4.0f; // top of the stop line
    static constexpr float RADIUS = 0.1f;

    // The scene and its first frame (the controllers start).
    void Build(int balls = 3) {
        engine::Runtime::Reset();
        engine::Screen::Reset();
        auto* camObj = GameObject::Create("Main Camera");
        camObj->transform()->SetPosition({0, 0, -10});
        auto* camera = camObj->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(5);
        engine::Camera::SetMain(camera);

        auto tmpl = std::make_shared<engine::ObjectTemplate>();
        tmpl->name = "Ball";
        tmpl->renderer = engine::SpriteRendererRecipe{};
        ballData.Template = tmpl;
        ballData.NumberBalls = balls;
        ballData.Speed = 6.0f;
        ballData.SpeedX = 12.0f;
        ballData.Radius = RADIUS;
        ballData.TickDist2Balls = 5;
        ballData.FixedUpdateRate = 60;
        // One bit per layer, joined into a mask: balls are set to collide with walls, bricks and
        // items.
        ballData.CollideLayer = engine::LayerMask::Bit(WALL_LAYER) | engine::LayerMask::Bit(BRICK_LAYER) |
                                engine::LayerMask::Bit(ITEM_LAYER);
        ballData.SetScale(1.0f);

        auto* root = GameObject::Create("EventController");
        eventController = root->AddComponent<Nalvo2::EventController>();
        parent = GameObject::Create("Balls")->transform();
        runtime = GameObject::Create("Obstacles", root->transform())->AddComponent<RecordingRuntime>();
        controller = GameObject::Create("BallController", root->transform())->AddComponent<Nalvo2::BallController>();
        recorder = GameObject::Create("Recorder", root->transform())->AddComponent<EventRecorder>();
        // The data, the parent and the hit sink are handed over before the step below, because
        // that step starts the controller.
        controller->SetModeData(ballData, lineData);
        controller->m_ParentBalls = parent;
        controller->m_HitSink = runtime;
        engine::Runtime::Step(0.0); // the root starts: systems, store, controllers
        // The walls and the stop line come with the board, once the store exists.
        Block("Left", {-HALF_W - 0.5f, 0}, {1, 20});
        // A wall is one unit thick and centred half a unit outside the box, so its inner face lies
        // on the limit: centre 3.0 with width 1 spans 2.5 to 3.5.
        Block("Right", {HALF_W + 0.5f, 0}, {1, 20});
        Block("Top", {0, TOP + 0.5f}, {20, 1});
        stop = Block("Stop", {0, FLOOR - 0.5f}, {20, 1});
        // Unlike the other fields, this one is set after the controller has started, since the
        // stop line does not exist earlier.
        controller->m_StopBallObj = stop;
    }

    void StartGame(bool tutorialDone = true) {
        if (tutorialDone) Nalvo2::Systems::Tutorial->EndTutorial();
        // Just over one radius above the stop line: -4 + 0.11 = -3.89, which leaves a ball of
        // radius 0.1 a gap of 0.01 to the floor.
        Nalvo2::Components::Level->startPosY = FLOOR + 1.1f * RADIUS;
        Raise(Nalvo2::GameEvent::TEST_START_NEW);
    }

    // The level gets the direction at unit length, while the event carries it as passed in, so a
    // test may give any non-zero vector.
    void Shoot(float x, engine::Vector2 direction) {
        Nalvo2::Components::Level->shootDirect = Vector3(direction.normalized());
        Raise(Nalvo2::GameEvent::TEST_SHOT_BALL, {Vector3{x, 0, 0}, Vector3(direction)});
    }

    // The sender box is empty, so an event raised here that the recorder hears is stored with shot
    // time and tick -1.
    void Raise(Nalvo2::GameEvent e, const Nalvo2::Params& param = {}) { eventController->RaiseEvent(e, {}, param); }

    void Frame() { engine::Runtime::Step(FRAME); }
    // Frames until TEST_NEXT_TURN is heard (at most `limit`); returns the frames run.
    int RunShot(int limit = 60 * 120) {
        int frames = 0;
        // Looks at the whole list, not just at events since the call: after a first finished shot
        // this returns 0 at once unless heard is cleared. A result equal to the limit, 7200 frames
        // or 120 seconds of game time by default, can mean that the turn never ended.
        while (frames < limit && recorder->Count(Nalvo2::GameEvent::TEST_NEXT_TURN) == 0) {
            Frame();
            ++frames;
        }
        return frames;
    }

    // Looks the balls up by id on each call, in the order of the controller's list. The pointers
    // lead into the component store, so fetch them again after balls may have been added or
    // removed.
    std::vector<Nalvo2::BallComponent*> Balls() const {
        std::vector<Nalvo2::BallComponent*> out;
        for (int id : controller->ListBallObjID()) out.push_back(&Nalvo2::Components::MapBall->Get(id));
        return out;
    }

    Nalvo2::EventController* eventController = nullptr;
    Nalvo2::BallController* controller = nullptr;
    RecordingRuntime* runtime = nullptr;
    EventRecorder* recorder = nullptr;
    engine::Transform* parent = nullptr;
    GameObject* stop = nullptr;
    Nalvo2::BallData ballData;
    Nalvo2::BallLinePreviewData lineData;
};

} // namespace ball_test
