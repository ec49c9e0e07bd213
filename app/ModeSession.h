#pragma once
// The desktop's stand-in for the menu of the Classic, 100 Balls and Rapid modes until the modes
// tab is on screen: it picks the mode of --mode when the scene starts (as a tap on the mode's
// play button does), gives the mode controllers the seed of --seed, shows the mode's score and
// state over the board, and answers the keys that take the place of the continue offer and the
// result panels.
#include <optional>
#include <string>

#include "app/ModeAutoplay.h"
#include "app/Options.h"
#include "core/events/EventInterfaces.h"
#include "engine/object/Component.h"

namespace app {

class ModeSession : public engine::Component, public Nalvo2::IEventBehaviour, public Nalvo2::IEventListener {
public:
    void BehaviourStart(Nalvo2::EventController* eventController) override;
    void BehaviourUpdate() override;
    void BehaviourFixedUpdate(float) override {}
    void OnEventRaise(Nalvo2::GameEvent gameEvent, const Nalvo2::Box& sender, const Nalvo2::Params& param) override;

    Options options;

private:
    enum class Phase { Idle, Playing, Lost, Over };

    void Raise(Nalvo2::GameEvent gameEvent, const Nalvo2::Params& param = {});
    void ReadKeys();
    void ShowState();

    Nalvo2::EventController* m_EventController = nullptr;
    PlayMode m_Mode = PlayMode::Classic;
    Phase m_Phase = Phase::Idle;
    bool m_Won = false;
    int m_Continues = 0;
    bool m_HasHeadUp = false; // the shell's head-up panels show the mode's numbers
    std::optional<std::pair<Phase, std::string>> m_Shown;
};

} // namespace app
