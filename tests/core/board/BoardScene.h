/*
 * Sets up one board for a test and drives it frame by frame. Build clears the runtime, creates the
 * objects and fills in the board's fields, and AddAnchored can then add boxes until the board is
 * measured. Start runs the two frames of set-up and installs the grid, after which Frames lets
 * time pass. Board and Table read the shared Components, so Board needs the first frame and Table
 * needs Start. The tests call Runtime::Reset themselves when they are done.
 */
#pragma once
// A game scene with a board: camera, label canvas, play area, obstacle parent, and under the
// scene root the board controller, a listener counting warnings and stand-in gameplay effects.
// Two frames after Build the board is measured and its types are loaded.
#include <gtest/gtest.h>

#include "core/board/BoardController.h"
#include "core/components/Components.h"
#include "core/driver/EventController.h"
#include "core/grid/LevelTableComponent.h"
#include "engine/object/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"

namespace board_test {

constexpr double FRAME = 1.0 / 60.0;

// The expectations sit inside the handler, so the sender and parameters are checked at each
// warning, in whichever test raises it.
class WarningCounter : public engine::Component, public Nalvo2::IEventListener {
public:
    void OnEventRaise(Nalvo2::GameEvent e, const Nalvo2::Box& sender, const Nalvo2::Params& param) override {
        // Other events may reach this listener too and must not change the count.
        if (e != Nalvo2::GameEvent::SHOW_WARNING) return;
        ++warnings;
        EXPECT_TRUE(sender.Is<Nalvo2::BoardComponent*>());
        EXPECT_TRUE(param.empty());
    }
    int warnings = 0;
};

// Records the calls and shows nothing. The counters tell a test how often the board asked for the
// warning to appear or go away.
class Effects : public engine::Component, public Nalvo2::IWarningEffect {
public:
    void ShowWarning() override { ++shown; }
    void HideWarning() override { ++hidden; }
    int shown = 0, hidden = 0;
};

struct BoardScene {
    static constexpr float PLAY_W = 5.4f, PLAY_H = 9.6f;
    // Off centre by a different amount on each axis, so a calculation that forgets the centre or
    // swaps x and y gives a wrong number.
    static inline const engine::Vector3 PLAY_CENTRE{0.2f, 0.5f, 0};

    // Sets the fields before any frame runs, because the set-up reads them in the first two
    // frames. Calling it again destroys the earlier objects, and pointers kept from them are then
    // stale.
    void Build(int rows = 11, int cols = 9) {
        engine::Runtime::Reset();
        engine::Screen::Reset();
        auto* camObj = engine::GameObject::Create("Main Camera");
        camObj->transform()->SetPosition({0, 0, -10});
        camera = camObj->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(5);
        engine::Camera::SetMain(camera);

        auto* canvasObj = engine::GameObject::Create("Canvas", std::make_unique<engine::RectTransform>());
        auto* canvas = canvasObj->AddComponent<engine::Canvas>();
        canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(camera);
        auto* hpObj =
            engine::GameObject::Create("HitPoints", std::make_unique<engine::RectTransform>(), canvasObj->transform());
        // The cast is valid because Create was given a RectTransform for this object; the same
        // holds for the play area below.
        hpParent = static_cast<engine::RectTransform*>(hpObj->transform());
        // Anchored to all four corners with no extra size, so it covers the whole canvas.
        hpParent->SetAnchors({0, 0}, {1, 1});
        hpParent->SetSizeDelta({0, 0});

        auto* playObj = engine::GameObject::Create("PlayArea", std::make_unique<engine::RectTransform>());
        playRect = static_cast<engine::RectTransform*>(playObj->transform());
        // Half the size at a scale of 2: 2.7 by 4.8 becomes 5.4 by 9.6 in the world. Set-up code
        // that ignores the scale would measure half the play area.
        playRect->SetSizeDelta({PLAY_W / 2, PLAY_H / 2});
        playRect->SetLocalScale({2, 2, 1}); // the size counts at its world scale
        playRect->SetPosition(PLAY_CENTRE);
        // The box is the play area in world units, apart from the scaled rect it is sized from.
        auto* boxObj = engine::GameObject::Create("PlayAreaBox");
        boxObj->transform()->SetPosition(PLAY_CENTRE);
        // Left without a size on purpose: the board's set-up gives it the rect's world size, which
        // BoardSetUpTest checks.
        playBox = boxObj->AddComponent<engine::BoxCollider2D>();
        obstacles = engine::GameObject::Create("Obstacles")->transform();

        auto* root = engine::GameObject::Create("EventController");
        eventController = root->AddComponent<Nalvo2::EventController>();
        auto* boardObj = engine::GameObject::Create("Board", root->transform());
        board = boardObj->AddComponent<Nalvo2::BoardController>();
        board->m_Camera = camera;
        board->m_ParentObj = obstacles;
        board->m_ParentHP = hpParent;
        board->m_TotalRow = rows;
        board->m_TotalColumn = cols;
        board->m_PlayAreaRect = playRect;
        board->m_PlayArea = playBox;
        // The lambda keeps a pointer to this scene, so the scene must stay where it is, neither
        // copied nor moved, while the board lives.
        board->m_BallScaleTargets = {[this](float scale) { ballScale = scale; }};
        // Shorter than the 0.3 seconds that BoardHeadlessRunTest lets pass after each move, so the
        // tweens have ended when it looks at positions.
        board->m_MoveDownEffect.Time = 0.25f;
        board->m_MoveDownEffect.EaseType = engine::Ease::Linear;
        board->m_MoveDownEffect.IsFadeIn = true;
        listener = engine::GameObject::Create("Listener", root->transform())->AddComponent<WarningCounter>();
        // Not handed to the board: the set-up finds it under the root, so its parent matters.
        effects = engine::GameObject::Create("Effects", root->transform())->AddComponent<Effects>();
    }

    // A box of `size` that the board's set-up puts on `side` of the play area.
    engine::GameObject* AddAnchored(const std::string& name, Nalvo2::AnchorByPlayArea::Anchor side,
                                    engine::Vector2 size, engine::Vector2 offset = {}) {
        auto* obj = engine::GameObject::Create(name);
        auto* box = obj->AddComponent<engine::BoxCollider2D>();
        box->SetSize(size);
        box->SetOffset(offset);
        auto* anchor = obj->AddComponent<Nalvo2::AnchorByPlayArea>();
        anchor->m_PlayArea = playBox;
        anchor->m_Anchor = side;
        // Entering it in the board's list is what gets the box placed, so this has to happen after
        // Build and before the second frame.
        board->m_AnchorsPlayArea.emplace_back(anchor);
        return obj;
    }

    // Start, then the measurement a frame later; then a grid for the board.
    void Start(int gridRows = 14, int maxRowView = 10) {
        engine::Runtime::Step(FRAME);
        engine::Runtime::Step(FRAME);
        // The column count is taken from the board so the two agree. The rows are chosen apart
        // from it, since the grid can reach above the view.
        Nalvo2::Components::LevelTable = std::make_shared<Nalvo2::LevelTableComponent>(gridRows, board->m_TotalColumn);
        Nalvo2::Components::LevelTable->MaxRowView = maxRowView;
    }

    void Frames(double seconds) {
        // Rounds up to whole frames: 0.02 seconds runs two, and zero runs none.
        for (double t = 0; t < seconds; t += FRAME) engine::Runtime::Step(FRAME);
    }

    Nalvo2::BoardComponent& Board() const { return *Nalvo2::Components::Board; }
    Nalvo2::LevelTableComponent& Table() const { return *Nalvo2::Components::LevelTable; }

    engine::Camera* camera = nullptr;
    engine::RectTransform* hpParent = nullptr;
    engine::RectTransform* playRect = nullptr;
    engine::BoxCollider2D* playBox = nullptr;
    engine::Transform* obstacles = nullptr;
    Nalvo2::EventController* eventController = nullptr;
    Nalvo2::BoardController* board = nullptr;
    WarningCounter* listener = nullptr;
    Effects* effects = nullptr;
    // Stays 0 until the board calls its scale target, so a call that never came is visible.
    float ballScale = 0.0f; // as the board told it
};

} // namespace board_test
