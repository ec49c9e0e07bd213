#pragma once
// The score of a Level game across turns and undos: each turn's end keeps the stage score and
// its stars and remembers it as the last score; an undo takes the score (and the board's score
// counter) back to that last score, so an undone shot leaves no points behind.
#include "core/events/EventInterfaces.h"
#include "engine/object/Component.h"

namespace Nalvo2 {

class GameProgressData;
class ListLevelsData;

class LevelScoreKeeper : public engine::Component, public IEventBehaviour, public IEventListener {
public:
    GameProgressData* m_GameProgress = nullptr;
    ListLevelsData* m_Levels = nullptr;

    void BehaviourStart(EventController*) override {}
    void BehaviourUpdate() override {}
    void BehaviourFixedUpdate(float) override {}
    void OnEventRaise(GameEvent gameEvent, const Box& sender, const Params& param) override;

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<LevelScoreKeeper>(*this); }
};

} // namespace Nalvo2
