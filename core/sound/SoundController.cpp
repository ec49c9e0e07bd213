/*
 * Answers game events with interface sounds and ties the player's sound switch to the audio
 * source. BehaviourStart finds the source and gives it, with the clip data, to Systems::Sound, so
 * muting here silences the board sounds too. OnEventRaise first tries the events with a sound of
 * their own and then the general click rule. These plays go straight to the source, past the
 * limiter that BehaviourFixedUpdate keeps counting.
 */
#include "core/sound/SoundController.h"

#include "core/systems/Systems.h"
#include "core/ui_effects/ButtonEffects.h"
#include "engine/log/RequiredFields.h"
#include "engine/object/GameObject.h"
#include "services/records/UserData.h"

namespace Nalvo2 {

// Ranges include both ends, so 17 and 26 click and 27 does not. The test is on numeric values, so
// renumbering GameEvent would change which events click.
bool IsClickEvent(GameEvent gameEvent) {
    const int e = static_cast<int>(gameEvent);
    auto in = [e](int lo, int hi) { return e >= lo && e <= hi; };
    return in(17, 26) || in(28, 31) || e == 34 || e == 35 || e == 42 || in(45, 50) || e == 53 || e == 57 ||
           e == 66 || e == 80 || in(82, 92) || e == 107 || e == 147 || e == 153 || e == 154 || e == 156 ||
           in(158, 168) || in(173, 176) || e == 178 || e == 179;
}

void SoundController::BehaviourStart(EventController* eventController) {
    m_EventController = eventController;
    engine::CheckRequiredFields("SoundController", {GLIMMER_REQUIRED(m_SoundData), GLIMMER_REQUIRED(m_UserData)});
    // Must come before the hand-over and SetSoundState, which both use it.
    m_AudioSource = gameObject()->GetComponent<engine::AudioSource>();
    if (Systems::Sound) {
        Systems::Sound->SetAudioSource(m_AudioSource.Get());
        Systems::Sound->SetSoundData(m_SoundData);
    }
    SetSoundState(!m_UserData || m_UserData->IsSound);
}

void SoundController::BehaviourFixedUpdate(float deltaTime) {
    if (Systems::Sound) Systems::Sound->FixedStep(deltaTime);
}

void SoundController::SetSoundState(bool isSound) {
    if (m_AudioSource) m_AudioSource->SetMute(!isSound);
    for (const auto& button : {m_SoundSetting, m_SoundPause, m_SoundPauseAd, m_SoundPausePvp})
        if (button) button->SetState(isSound);
}

void SoundController::Play(const engine::AudioClipPtr& clip) {
    if (m_AudioSource && clip) m_AudioSource->PlayOneShot(clip, 1.0f);
}

void SoundController::OnEventRaise(GameEvent gameEvent, const Box&, const Params& param) {
    if (!m_SoundData) return;
    const SoundClipData& d = *m_SoundData;
    switch (gameEvent) {
    case GameEvent::TEST_GAME_OVER:
    case GameEvent::SHOW_CONTINUE: Play(d.failContinue); return;
    case GameEvent::SKILL_LIGHTNING:
    case GameEvent::SKILL_LIGHTNING_BALL: Play(d.lightningSkill); return;
    case GameEvent::SKILL_ADD_BALLS: Play(d.tangBall); return;
    case GameEvent::SKILL_UNDO_SHOT: Play(d.timeRevert); return;
    case GameEvent::SHOW_WARNING: Play(d.alarmBottom); return;
    case GameEvent::SPEED_UP: Play(d.tuaNhanh); return;
    case GameEvent::CLICK_SOUND:
        if (m_UserData) {
            m_UserData->IsSound = !m_UserData->IsSound;
            // Runs before the click is played, so that switching the sound on unmutes the source
            // in time for it.
            SetSoundState(m_UserData->IsSound);
        }
        if (!m_UserData || m_UserData->IsSound) Play(d.button); // no click when switching the sound off
        return;
    default: break;
    }
    if (!IsClickEvent(gameEvent)) return;
    // A first parameter of false suppresses the click; true, or no bool there, lets it play.
    if (auto silent = TryParam<bool>(param, 0); silent && !*silent) return;
    Play(d.button);
}

} // namespace Nalvo2
