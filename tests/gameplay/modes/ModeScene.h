#pragma once
// A board scene for the endless and one-shot modes: the board measured, a recorder of every
// event with its sender and parameters, and the mode's controller placed under the scene root
// after the board by the test.
#include <gtest/gtest.h>

#include <vector>

#include "core/components/Components.h"
#include "core/components/PlayerStateRecords.h"
#include "core/components/SharedRecords.h"
#include "core/grid/LevelTableComponent.h"
#include "core/groups/ObstacleGroupComponent.h"
#include "core/obstacles/ObstacleComponents.h"
#include "core/systems/Systems.h"
#include "engine/object/Time.h"
#include "screens/tutorial/TutorialSystem.h"
#include "tests/core/board/BoardScene.h"

namespace mode_test {

struct Heard {
    Nalvo2::GameEvent event;
    Nalvo2::Box sender;
    Nalvo2::Params param;
};

class Recorder : public engine::Component, public Nalvo2::IEventListener {
public:
    void OnEventRaise(Nalvo2::GameEvent e, const Nalvo2::Box& sender, const Nalvo2::Params& param) override {
        heard.push_back({e, sender, param});
        if (onEvent) onEvent(e);
    }
    int Count(Nalvo2::GameEvent e) const {
        int n = 0;
        for (const Heard& h : heard) n += h.event == e;
        return n;
    }
    const Heard* Last(Nalvo2::GameEvent e) const {
        for (auto it = heard.rbegin(); it != heard.rend(); ++it)
            if (it->event == e) return &*it;
        return nullptr;
    }
    std::vector<Heard> heard;
    std::function<void(Nalvo2::GameEvent)> onEvent;
};

struct ModeScene {
    // The board and the recorder; `T` is made under the root before the scene starts.
    template <class T>
    T* Build() {
        board.Build(11, 9);
        engine::Transform* root = board.eventController->transform();
        T* controller = engine::GameObject::Create("Mode", root)->template AddComponent<T>();
        recorder = engine::GameObject::Create("Recorder", root)->AddComponent<Recorder>();
        return controller;
    }
    void Start() {
        // The board's warning counter takes the board for the only sender; the modes raise their own.
        board.listener->gameObject()->SetActive(false);
        board.Start();
        if (Nalvo2::Systems::Tutorial) Nalvo2::Systems::Tutorial->EndTutorial();
    }
    ~ModeScene() { engine::Runtime::Reset(); }

    void Raise(Nalvo2::GameEvent e, const Nalvo2::Params& param = {}) { board.eventController->RaiseEvent(e, {}, param); }
    void Seconds(double s) { board.Frames(s); }
    // Frames until the game clock reads `t` seconds after `from`.
    void Until(double from, double t) {
        while (engine::Time::timeAsDouble() < from + t) engine::Runtime::Step(board_test::FRAME);
    }

    static Nalvo2::ObstacleComponent& Obs(int id) { return Nalvo2::Components::MapObstacle->Get(id); }
    static bool Live(int id) {
        const Nalvo2::IsDisableComponent* d = Nalvo2::Components::MapIsDisable->Find(id);
        return d && !d->Value;
    }
    static std::vector<int> LiveIds() {
        std::vector<int> out;
        for (int id : *Nalvo2::Components::MapObstacle->GetArrayObjID())
            if (Live(id)) out.push_back(id);
        return out;
    }
    static int HitPoints(int id) {
        const Nalvo2::HitPointComponent* hp = Nalvo2::Components::MapHitPoint->Find(id);
        return hp ? hp->Value : -1;
    }
    static int TypeOf(int id) {
        const Nalvo2::TransformComponent* t = Nalvo2::Components::MapTransform->Find(id);
        // The object is named "<type name> (row, col)"; its type id leads the asset's name.
        return t && t->Value ? std::atoi(t->Value->gameObject()->name().c_str()) : -1;
    }
    int Spawn(int type, int row, int col, int hp) {
        engine::GameObject* obj = Nalvo2::Components::Board->SpawnObsById(type, row, col, hp);
        return obj ? obj->GetInstanceID() : 0;
    }

    board_test::BoardScene board;
    Recorder* recorder = nullptr;
};

} // namespace mode_test
