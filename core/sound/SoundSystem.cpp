/*
 * Plays the board sounds and holds back clips that would repeat too soon. m_SfxTime stores, per
 * clip id, the seconds left of its last limited play; PlayAudioClip compares that with the allowed
 * overlap, and FixedStep counts it down. Without an audio source or clip data the requests are
 * dropped silently.
 */
#include "core/sound/SoundSystem.h"

#include "core/components/Components.h"
#include "engine/log/Debug.h"

namespace Nalvo2 {

void SoundSystem::SetSoundData(std::shared_ptr<const SoundClipData> data) {
    m_SoundData = std::move(data);
    if (!m_SoundData) return;
    for (const auto& clip : m_SoundData->limitCountSounds) AddSfx(clip);
}

void SoundSystem::AddSfx(const engine::AudioClipPtr& clip) {
    if (!clip) return;
    const int id = clip->GetInstanceID();
    // Each id is listed once; a second entry would make FixedStep count its time down twice per
    // step.
    if (!m_SfxTime.count(id)) m_ListSfx.push_back(id);
    m_SfxTime[id] = 0.0f;
}

void SoundSystem::PlayAudioClip(const engine::AudioClipPtr& clip, float overLapseTime, float volumn) {
    if (!m_AudioSource || !clip) return;
    if (overLapseTime >= 0.0f) {
        auto it = m_SfxTime.find(clip->GetInstanceID());
        if (it == m_SfxTime.end()) {
            // Authored data should list every limited clip; one that is missing joins on first use.
            engine::Debug::LogWarning("Sound " + clip->name() + " is limited but was not registered; registering it");
            AddSfx(clip);
            it = m_SfxTime.find(clip->GetInstanceID());
        }
        // With a 0.5 second clip and an overlap of 0.1, the next play is dropped until 0.1 or less
        // remains, about 0.4 seconds later. A dropped play does not restart the count.
        if (overLapseTime < it->second) return;
        it->second = clip->length();
    }
    m_AudioSource->PlayOneShot(clip, volumn);
}

void SoundSystem::FixedStep(float deltaTime) {
    for (int id : m_ListSfx) {
        float& remaining = m_SfxTime[id];
        if (remaining <= 0.0f) continue;
        remaining -= deltaTime;
        if (remaining < 0.0f) remaining = 0.0f;
    }
}

float SoundSystem::RemainingTime(const engine::AudioClip& clip) const {
    auto it = m_SfxTime.find(clip.GetInstanceID());
    return it == m_SfxTime.end() ? 0.0f : it->second;
}

void SoundSystem::PlayButtonClick() {
    if (m_SoundData) PlayAudioClip(m_SoundData->button, -1.0f, 1.0f);
}

void SoundSystem::PlayAudioBallHit(int objID) {
    if (Components::MapSound && Components::MapSound->IsContain(objID)) PlayBrickHit();
}

void SoundSystem::PlayBrickHit() {
    if (m_SoundData) PlayAudioClip(m_SoundData->ballAttack, m_SoundData->overlapseBallAttack, 1.0f);
}

void SoundSystem::PlayBrickExplose() {
    if (!m_SoundData) return;
    // The negative overlap skips the limiter, so all 7 plays start together; with a limit, the
    // repeats in this loop could be dropped.
    for (int i = 0; i < EXPLOSION_PLAYS; ++i) PlayAudioClip(m_SoundData->brickBomb, -1.0f, 1.0f);
}

void SoundSystem::PlayBonusAddBall() {
    if (m_SoundData) PlayAudioClip(m_SoundData->addBall, m_SoundData->overlapseAddBall, 1.0f);
}

void SoundSystem::PlayBonusLaser() {
    if (m_SoundData) PlayAudioClip(m_SoundData->laser, m_SoundData->overlapseLaser, 0.3f);
}

} // namespace Nalvo2
