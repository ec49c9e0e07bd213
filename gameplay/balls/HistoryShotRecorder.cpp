#include "gameplay/balls/HistoryShotRecorder.h"

#include "core/components/Components.h"

namespace Nalvo2 {

// Without a store there is nothing to write to: nothing is allowed and every call is dropped.
bool HistoryShotRecorder::IsAllowRecord() { return Components::History && Components::History->IsAllowRecord(); }

void HistoryShotRecorder::AddTotalBalls(int totalBalls) {
    if (Components::History) Components::History->AddTotalBalls(totalBalls);
}

void HistoryShotRecorder::AddActionStopBall(int timeTick) {
    if (Components::History) Components::History->AddActionStopBall(timeTick);
}

void HistoryShotRecorder::AddProgressPercent(int percent) {
    if (Components::History) Components::History->AddProgressPercent(percent);
}

void HistoryShotRecorder::AddActionShoot(float angle, float normalPosX) {
    if (Components::History) Components::History->AddActionShoot(angle, normalPosX);
}

} // namespace Nalvo2
