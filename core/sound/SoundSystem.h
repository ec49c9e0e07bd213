#pragma once
// The board's sounds (hits, explosions, add-ball items, lasers) through the one audio source,
// with a limiter that lets a frequent clip start again only when its previous play is almost
// over. The limiter counts down in fixed steps, so it stands still while the game is paused.
// Virtual so tests can record the calls.
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/Ref.h"

namespace Nalvo2 {

// The game's clips, as authored.
struct SoundClipData {
    std::vector<engine::AudioClipPtr> limitCountSounds;
    float overlapseBallAttack = 0.0f;
    float overlapseAddBall = 0.0f;
    float overlapseLaser = 0.0f;
    engine::AudioClipPtr ballAttack, addBall, brickBomb, laser, button, alarmBottom, lightningSkill, tangBall,
        failContinue, starScore, ballExp, starSmall, timeRevert, tuaNhanh;
};

class SoundSystem {
public:
    static constexpr int EXPLOSION_PLAYS = 7;

    virtual ~SoundSystem() = default;

    void SetAudioSource(engine::AudioSource* source) { m_AudioSource = source; }
    // Keeps the data and registers every clip under the limiter.
    void SetSoundData(std::shared_ptr<const SoundClipData> data);
    void AddSfx(const engine::AudioClipPtr& clip);
    // A negative overlap plays without limit; otherwise the play is dropped while the clip's last
    // play still runs longer than the overlap.
    void PlayAudioClip(const engine::AudioClipPtr& clip, float overLapseTime, float volumn);
    void FixedStep(float deltaTime);
    float RemainingTime(const engine::AudioClip& clip) const;

    void PlayButtonClick();
    // A ball hit: PlayBrickHit for an obstacle that has the sound part, nothing otherwise.
    virtual void PlayAudioBallHit(int objID);
    virtual void PlayBrickHit();
    virtual void PlayBrickExplose();
    virtual void PlayBonusAddBall();
    virtual void PlayBonusLaser();

private:
    engine::Ref<engine::AudioSource> m_AudioSource;
    std::shared_ptr<const SoundClipData> m_SoundData;
    std::map<int, float> m_SfxTime;
    std::vector<int> m_ListSfx;
};

} // namespace Nalvo2
