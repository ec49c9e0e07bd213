#pragma once
// The desktop's stand-in for the menus, result panels and continue offer that are not built yet:
// it starts a Level game when the scene starts (the level of --level, or the catalogue's current
// one), keeps the game's score in the progress record for the win, shows the level, score and
// state over the board, and whatever keeps the player's data from being saved, and answers the
// keys that take the place of the skill buttons, the result panels and the continue offer. Like
// those panels it asks the ad policy for the next level, the retry and the continue video.
#include <optional>
#include <string>

#include "app/Options.h"
#include "core/events/EventInterfaces.h"
#include "engine/object/Component.h"
#include "services/adpolicy/IContinueOffer.h"

namespace app {

class LevelSession : public engine::Component,
                     public Nalvo2::IEventBehaviour,
                     public Nalvo2::IEventListener,
                     public Nalvo2::IContinueOffer {
public:
    void BehaviourStart(Nalvo2::EventController* eventController) override;
    void BehaviourUpdate() override;
    void BehaviourFixedUpdate(float) override {}
    void OnEventRaise(Nalvo2::GameEvent gameEvent, const Nalvo2::Box& sender, const Nalvo2::Params& param) override;
    // A watched continue video continues the lost game, as a paid continue does.
    void ContinueAfterLoseOld() override { Continue(); }

    Options options;

private:
    enum class Phase { Idle, Playing, Won, Lost };

    void Raise(Nalvo2::GameEvent gameEvent, const Nalvo2::Params& param = {});
    void ReadKeys();
    void Continue();
    bool CanContinue() const;
    void ShowState();
    void ShowNotice();

    // What the texts show now.
    struct Shown {
        Phase phase;
        int levelIndex;
        int score;
        bool operator==(const Shown&) const = default;
    };

    Nalvo2::EventController* m_EventController = nullptr;
    Phase m_Phase = Phase::Idle;
    std::optional<Shown> m_Shown;
    std::string m_Notice;
};

} // namespace app
