/*
 * Compares the board's hit points with the total taken when the routine first runs, and hands the
 * percentage to the recorder until the shared HistoryComponent::isPlaying flag is cleared.
 */
#include "gameplay/balls/ShotProgressRecorder.h"

#include <cmath>

#include "core/components/Components.h"
#include "core/hitpoint/HitPointSystem.h"
#include "core/systems/Systems.h"

namespace Nalvo2 {

namespace {
int TotalHitPoints() { return Systems::HitPoint ? Systems::HitPoint->GetTotalObstacleHitPoint() : 0; }
} // namespace

int ShotProgressRecorder::ProgressPercent(int startHitPoints, int currentHitPoints) {
    // A board without hit points has no progress to measure: 0 rather than a division by zero.
    if (startHitPoints <= 0) return 0;
    // The float cast keeps the fraction: 200 at the start and 150 now give 50 / 200 * 100 = 25. A
    // total above the starting one gives a negative percent.
    return static_cast<int>(
        std::floor(static_cast<float>(startHitPoints - currentHitPoints) / startHitPoints * 100.0f));
}

void ShotProgressRecorder::Start() { m_Progress.Start(IE_UpdateProgress()); }

engine::Routine ShotProgressRecorder::IE_UpdateProgress() {
    int t0 = TotalHitPoints();
    HistoryComponent::isPlaying = true;
    while (HistoryComponent::isPlaying) {
        if (m_History) m_History->AddProgressPercent(ProgressPercent(t0, TotalHitPoints()));
        co_await engine::WaitForSecondsRealtime(PROGRESS_SECONDS);
    }
    m_Progress.Finished();
}

} // namespace Nalvo2
