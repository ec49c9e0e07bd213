#pragma once
// The ball and aim controllers' recorder door onto the store's match recorder. It asks the
// store for the recorder at every call, so a store made anew (a new scene, a test) is followed.
#include "gameplay/balls/BallPlayHooks.h"

namespace Nalvo2 {

class HistoryShotRecorder final : public IShotRecorder {
public:
    bool IsAllowRecord() override;
    void AddTotalBalls(int totalBalls) override;
    void AddActionStopBall(int timeTick) override;
    void AddProgressPercent(int percent) override;
    void AddActionShoot(float angle, float normalPosX) override;
};

} // namespace Nalvo2
