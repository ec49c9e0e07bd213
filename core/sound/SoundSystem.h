#pragma once
// The board's sounds, asked for by the obstacle runtime and the effect groups. Only the choice of
// when to sound is made here; the sound controller fills in the clips, the audio source and the
// limiter, so the plays below are silent until it does. Virtual so tests can record the calls.
namespace Nalvo2 {

class SoundSystem {
public:
    virtual ~SoundSystem() = default;

    // A ball hit: PlayBrickHit for an obstacle that has the sound part, nothing otherwise.
    virtual void PlayAudioBallHit(int objID);
    virtual void PlayBrickHit() {}
    virtual void PlayBrickExplose() {}
    virtual void PlayBonusAddBall() {}
    virtual void PlayBonusLaser() {}
};

} // namespace Nalvo2
