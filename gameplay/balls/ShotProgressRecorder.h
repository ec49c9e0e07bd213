#pragma once
// The game's progress for the match recorder: while a recorded game plays, every
// PROGRESS_SECONDS of real time, the share of the board's starting hit points taken off, in
// whole percent (floored).
#include <memory>

#include "engine/object/RoutineSlot.h"
#include "gameplay/balls/BallPlayHooks.h"

namespace Nalvo2 {

class ShotProgressRecorder {
public:
    static constexpr float PROGRESS_SECONDS = 0.5f;

    // Runs on `owner`; the recorder is the owner's scene reference.
    ShotProgressRecorder(engine::Component& owner, const std::shared_ptr<IShotRecorder>& history)
        : m_History(history), m_Progress(owner) {}

    void Start();
    void Stop() { m_Progress.Stop(); }

    // floor((start − now) ÷ start × 100); 0 for a board without hit points.
    static int ProgressPercent(int startHitPoints, int currentHitPoints);

private:
    engine::Routine IE_UpdateProgress();

    const std::shared_ptr<IShotRecorder>& m_History;
    engine::RoutineSlot m_Progress;
};

} // namespace Nalvo2
