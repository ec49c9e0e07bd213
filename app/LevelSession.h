#pragma once
// The desktop's part of a Level game: it starts one when the scene starts for --level or the
// built-in player, keeps the game's score in the progress record for the win, shows the level
// and score over the board, and whatever keeps the player's data from being saved, and answers
// the keys that press the skill buttons and the pause button. The result panels and the
// continue offer are the Level screen's own (screens/level).
#include <optional>
#include <string>

#include "app/Options.h"
#include "core/events/EventInterfaces.h"
#include "engine/object/Component.h"

namespace app {

class LevelSession : public engine::Component,
                     public Nalvo2::IEventBehaviour,
                     public Nalvo2::IEventListener {
public:
    void BehaviourStart(Nalvo2::EventController* eventController) override;
    void BehaviourUpdate() override;
    void BehaviourFixedUpdate(float) override {}
    void OnEventRaise(Nalvo2::GameEvent gameEvent, const Nalvo2::Box& sender, const Nalvo2::Params& param) override;

    Options options;

private:
    enum class Phase { Idle, Playing };

    void Raise(Nalvo2::GameEvent gameEvent, const Nalvo2::Params& param = {});
    void ReadKeys();
    void ShowState();
    void ShowNotice();

    // What the texts show now.
    struct Shown {
        int levelIndex;
        int score;
        bool operator==(const Shown&) const = default;
    };

    Nalvo2::EventController* m_EventController = nullptr;
    Phase m_Phase = Phase::Idle;
    std::optional<Shown> m_Shown;
    bool m_HasHeadUp = false; // the shell's head-up panel shows the level and score
    std::string m_Notice;
};

} // namespace app
