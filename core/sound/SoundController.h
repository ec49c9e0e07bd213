#pragma once
// Plays the interface and game-state sounds in answer to game events through the one audio
// source, keeps the player's sound switch and the sound buttons in step, and drives the board
// sounds' limiter from the fixed step.
#include <memory>

#include "core/events/EventInterfaces.h"
#include "core/sound/SoundSystem.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace Nalvo2 {

class UserData;
class ButtonSound;

class SoundController final : public engine::Component, public IEventBehaviour, public IEventListener {
public:
    void BehaviourStart(EventController* eventController) override;
    void BehaviourUpdate() override {}
    void BehaviourFixedUpdate(float deltaTime) override;
    void OnEventRaise(GameEvent gameEvent, const Box& sender, const Params& param) override;

    // Mutes the source when off and shows the state on every sound switch.
    void SetSoundState(bool isSound);

    engine::Ref<engine::AudioSource> m_AudioSource;
    EventController* m_EventController = nullptr;
    std::shared_ptr<const SoundClipData> m_SoundData;
    std::shared_ptr<UserData> m_UserData;
    engine::Ref<ButtonSound> m_SoundSetting, m_SoundPause, m_SoundPauseAd, m_SoundPausePvp;

private:
    void Play(const engine::AudioClipPtr& clip);
};

// The click events that sound the button clip (unless their first parameter is a boxed false).
bool IsClickEvent(GameEvent gameEvent);

} // namespace Nalvo2
