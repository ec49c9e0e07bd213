/*
 * Build resets the global runtime and wires a whole aiming scene, and its raw pointers are null
 * until it has run. A test then may adjust ballData or lineData, calls StartGame, and drives the
 * aim with Hold and Release. Both write the scripted pointer's frame and step the runtime once, so
 * their effects can be checked as soon as they return. What the aim did is read from the
 * recorder's events, from the recorded shots and from the dots themselves.
 */
#pragma once
// A game scene for the aim: camera, the play area's rect, the launch zone, side walls, the
// fine-tune slider, and under the scene root the aim controller and a listener recording what it
// raises. The pointer is scripted frame by frame.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/components/Components.h"
#include "core/driver/EventController.h"
#include "core/systems/Systems.h"
#include "engine/object/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "gameplay/aim/BallLinePreviewController.h"
#include "gameplay/aim/NavigatorController.h"
#include "screens/tutorial/TutorialSystem.h"
#include "tests/gameplay/balls/BallStreamScene.h"

namespace aim_test {

using namespace ball_test;
using Nalvo2::BallLinePreviewController;

// Stands in for the real pointer. The held flag and the position repeat on each read until a test
// changes them.
class ScriptedPointer : public Nalvo2::IAimPointer {
public:
    Nalvo2::PointerFrame ReadPointer() override {
        // The copy is taken before the flag is cleared, so the reader sees the release once and
        // the next read does not.
        Nalvo2::PointerFrame f = frame;
        frame.isReleased = false; // a release is one frame long
        return f;
    }
    Nalvo2::PointerFrame frame;
};

// Keeps the angle and the launch position of each shot and drops the other calls. Both lists grow
// together, so one index means the same shot in both.
class RecordingShots : public Nalvo2::IShotRecorder {
public:
    bool IsAllowRecord() override { return true; }
    void AddTotalBalls(int) override {}
    void AddActionStopBall(int) override {}
    void AddProgressPercent(int) override {}
    void AddActionShoot(float angle, float normalPosX) override {
        angles.push_back(angle);
        posX.push_back(normalPosX);
    }
    std::vector<float> angles, posX;
};

struct AimScene {
    // Half the distance between the side walls' inner faces. A ball's centre can get no farther
    // out than 2.5 - 0.1 = 2.4.
    static constexpr float HALF_W = 2.5f;
    static constexpr float ZONE_BOTTOM = -4.4f;
    static constexpr float RADIUS = 0.1f;
    // Dot 0 is included in the count but is never shown, so at most 19 dots are visible.
    static constexpr int DOTS = 20;

    void Build() {
        engine::Runtime::Reset();
        engine::Screen::Reset();
        auto* camObj = GameObject::Create("Main Camera");
        camObj->transform()->SetPosition({0, 0, -10});
        camera = camObj->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(5);
        engine::Camera::SetMain(camera);

        auto* playObj = GameObject::Create("PlayArea", std::make_unique<engine::RectTransform>());
        playRect = static_cast<engine::RectTransform*>(playObj->transform());
        // The area is 5 by 9 around the origin, so its lower edge is at y = -4.5. A touch just
        // under the launch line is still inside it, and one at -4.8 is not.
        playRect->SetSizeDelta({2 * HALF_W, 9.0f});
        playRect->SetPosition({0, 0, 0});
        auto* zoneObj = GameObject::Create("LaunchZone");
        // The zone is 0.4 high, so a centre 0.2 up puts its lower edge exactly at ZONE_BOTTOM.
        zoneObj->transform()->SetPosition({0, ZONE_BOTTOM + 0.2f, 0});
        zone = zoneObj->AddComponent<engine::BoxCollider2D>();
        zone->SetSize({2 * HALF_W, 0.4f});
        zoneObj->SetLayer(31); // not on any cast mask

        auto ball = std::make_shared<engine::ObjectTemplate>();
        ball->name = "Ball";
        ball->renderer = engine::SpriteRendererRecipe{};
        auto dot = std::make_shared<engine::ObjectTemplate>();
        dot->name = "Dot";
        dot->renderer = engine::SpriteRendererRecipe{};
        ballData.Template = ball;
        ballData.Radius = RADIUS;
        ballData.SetScale(1.0f);
        lineData.Template = dot;
        lineData.NumberBalls = DOTS;
        lineData.AngleMin = 10.0f;
        lineData.Distance2Balls = 0.3f;
        lineData.BallsAfterReflect = 4;
        // Bricks are on the second mask only, so the two masks give different lines as soon as a
        // brick is in the way.
        lineData.CollideLayerWall = engine::LayerMask::Bit(WALL_LAYER);
        lineData.CollideLayerAll = engine::LayerMask::Bit(WALL_LAYER) | engine::LayerMask::Bit(BRICK_LAYER);
        lineData.ColorGolden = engine::Color::yellow();
        lineData.ScaleBallSmall = {0.5f, 0.5f, 1};
        // The default for the tests; one that wants the golden aim calls SetGoldenAim after Build.
        lineData.SetNormalAim();

        auto* sliderObj = GameObject::Create("Slider", std::make_unique<engine::RectTransform>());
        slider = sliderObj->AddComponent<engine::Slider>();
        slider->SetMinValue(-1.0f);
        slider->SetMaxValue(1.0f);
        trigger = sliderObj->AddComponent<engine::EventTrigger>();
        navigator = sliderObj->AddComponent<Nalvo2::NavigatorController>();

        auto* root = GameObject::Create("EventController");
        eventController = root->AddComponent<Nalvo2::EventController>();
        aim = GameObject::Create("Aim", root->transform())->AddComponent<BallLinePreviewController>();
        recorder = GameObject::Create("Recorder", root->transform())->AddComponent<EventRecorder>();
        // Tests go on changing ballData and lineData after this call and expect the aim to follow,
        // so the controller has to keep seeing these two members and not a snapshot of them.
        aim->SetModeData(ballData, lineData);
        // These references are set before the first step below, so that no start or update runs
        // while they are empty.
        aim->m_Camera = camera;
        aim->m_PreviewArea = zone;
        aim->m_PlayAreaRect = playRect;
        aim->m_ParentObj = GameObject::Create("Dots")->transform();
        aim->m_NavBarController = navigator;
        auto* addBallObj = GameObject::Create("AddBallFx", std::make_unique<engine::RectTransform>());
        addBallText = GameObject::Create("Text", addBallObj->transform())->AddComponent<engine::Text>();
        // Hidden at first, so a test can tell when the effect is switched on.
        addBallObj->SetActive(false);
        aim->m_AddBallFx = static_cast<engine::RectTransform*>(addBallObj->transform());
        aim->m_Pointer = pointer;
        aim->m_History = shots;
        engine::Runtime::Step(0.0); // the root starts
        // The walls are 1 wide; a centre half a unit beyond HALF_W puts the inner face exactly at
        // HALF_W.
        Block("Left", {-HALF_W - 0.5f, 0}, {1, 20});
        Block("Right", {HALF_W + 0.5f, 0}, {1, 20});
        Frames(3); // the dots are made two frames after the aim starts
    }

    // With false the tutorial is left running, and then a shot has to go near the tutorial's
    // target.
    void StartGame(bool tutorialDone = true) {
        if (tutorialDone) Nalvo2::Systems::Tutorial->EndTutorial();
        eventController->RaiseEvent(Nalvo2::GameEvent::TEST_START_NEW);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Runtime::Step(FRAME);
    }
    // The pointer speaks in screen coordinates, so world points given by the tests go through the
    // camera first.
    engine::Vector3 Screen(Vector2 world) const { return camera->WorldToScreenPoint({world.x, world.y, 0}); }
    // Holds the pointer at a world point for a frame.
    void Hold(Vector2 world) {
        pointer->frame = {true, false, Screen(world)};
        Frames(1);
    }
    // The position is left as the last Hold set it, so the finger lifts where it was.
    void Release() {
        pointer->frame.isHeld = false;
        pointer->frame.isReleased = true;
        Frames(1);
    }
    // The launch height the aim should find: 1.1 radii above the zone's bottom, -4.4 + 0.11 =
    // -4.29.
    float StartY() const { return ZONE_BOTTOM + 1.1f * RADIUS; }

    int ShownDots() const {
        int n = 0;
        for (int id : aim->ListObjID())
            n += Nalvo2::Components::MapTransform->Get(id).Value->gameObject()->activeSelf();
        return n;
    }
    // The argument is a place along the line, not an object id, and has to be below DOTS, as the
    // index is not checked.
    GameObject* Dot(size_t i) const {
        return Nalvo2::Components::MapTransform->Get(aim->ListObjID()[i]).Value->gameObject();
    }

    engine::Camera* camera = nullptr;
    engine::RectTransform* playRect = nullptr;
    engine::BoxCollider2D* zone = nullptr;
    engine::Slider* slider = nullptr;
    engine::EventTrigger* trigger = nullptr;
    Nalvo2::NavigatorController* navigator = nullptr;
    Nalvo2::EventController* eventController = nullptr;
    BallLinePreviewController* aim = nullptr;
    EventRecorder* recorder = nullptr;
    engine::Text* addBallText = nullptr; // the "+ n" effect's text
    // Shared with the controller, so a frame written here is what the controller reads next.
    std::shared_ptr<ScriptedPointer> pointer = std::make_shared<ScriptedPointer>();
    std::shared_ptr<RecordingShots> shots = std::make_shared<RecordingShots>();
    Nalvo2::BallData ballData;
    Nalvo2::BallLinePreviewData lineData;
};

} // namespace aim_test
