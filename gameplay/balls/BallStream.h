#pragma once
// The stream of one shot on the player's board: the shot's balls queued at the launch point
// leave one after another every TickDist2Balls steps; the balls move in fixed steps of the ball
// data's own rate, run inside the frame and drawn interpolated between them; each flying ball
// sweeps its path with the cast loop, the first one back at the stop line fixes the next launch
// point, stopped balls slide there, and the stream ends when every ball has arrived. Endless-ball
// boards queue the balls that come back again while spawning.
#include <optional>

#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "gameplay/balls/BallCastLoop.h"
#include "gameplay/balls/BallData.h"
#include "gameplay/balls/BallEntities.h"
#include "gameplay/balls/StoreBallBoard.h"

namespace Nalvo2 {

// What the stream tells the controller that plays it.
class IBallStreamOwner {
public:
    virtual ~IBallStreamOwner() = default;
    // Once per shot, when the shot's own time reaches TIME_X_SPEED (never on endless-ball boards).
    virtual void OnSpeedUp() = 0;
    // Checked once per frame: the shot's own time has reached TIME_X_SPEED.
    virtual void OnLongShot() = 0;
    // The next launch point is fixed.
    virtual void OnNextStartPos(engine::Vector3 next) = 0;
    // Every ball has arrived at `next`; the stream has stopped. The last thing its step does.
    virtual void OnAllBallsBack(engine::Vector3 next) = 0;
    // The number the ball-count label shows.
    virtual void ShowBallCount(int count) = 0;
};

class BallStream {
public:
    static constexpr float TIME_X_SPEED = 10.0f;

    BallStream(BallEntities& balls, BallData* const& ballData, IBallStreamOwner& owner);

    // Where contacts go and which object is the stop line.
    void Bind(const engine::Ref<ObstacleController>& runtime, const engine::InterfaceRef<IObstacleHitSink>& sink,
              engine::GameObject* stopObj);
    StoreBallBoard& Board() { return m_Board; }

    // The launch's first step: every ball entity made, the shot's clocks at zero, its balls
    // queued at `startPos`. With `pauseBox` a ball leaving it freezes the game (a debug switch).
    void Prepare(engine::Vector3 startPos, std::optional<engine::Bounds> pauseBox);
    // The launch's last step, after its wait: the stream runs and the first ball leaves; the
    // label shows one less than the `shotBalls` prepared.
    void LaunchFirst(int shotBalls);
    // One frame of `deltaTime` scaled seconds: every step due, then the drawing between steps.
    void Frame(float deltaTime);
    // One step; `isPreUpdate` marks the last step of a frame, the only one drawn interpolated.
    void FixedStep(float deltaTime, bool isPreUpdate);
    // No more launches; every ball, queued ones too, stops and slides to the next launch point.
    void Recall();
    // Endless-ball boards: the balls from `total - addBalls` to `total` join the running queue.
    void QueueMore(int addBalls, int total);
    // The stream stops where it is.
    void Halt() { m_IsBallRunning = false; }
    void StopSpawning() { m_IsBallSpawning = false; }

    // Where the next shot starts; empty until the first ball stops.
    std::optional<engine::Vector3> NextStartPos;
    // Where the current shot started.
    engine::Vector3 CurrentStartPos;

    bool IsBallRunning() const { return m_IsBallRunning; }
    bool IsBallSpawning() const { return m_IsBallSpawning; }
    float ShotTime() const { return m_Clock.shotTime; }
    int TimeTick() const { return m_TimeTick; }

private:
    void Launch(BallComponent& ball, int tickStart);
    // Step 3: at most one ball leaves the queue per step.
    void LaunchNext();
    // Step 5 for one stopped ball: true when it has arrived.
    bool SlideBack(size_t index, engine::Vector3 target, float move);
    void Fly(size_t index, float move, bool isPreUpdate);
    void OnBallStop(BallComponent& ball, engine::Vector3 contact);
    void DrawBalls();
    int TotalBalls() const;
    int ShotBalls() const; // the total, as far as there are entities

    BallEntities& m_Balls;
    BallData* const& m_BallData;
    IBallStreamOwner& m_Owner;
    StoreBallBoard m_Board;
    BallCastLoop m_CastLoop;
    bool m_IsBallRunning = false;
    bool m_IsBallSpawning = false;
    BallShotClock m_Clock;
    float m_ShotRealTime = 0.0f;
    float m_FixedDeltaTime = 1.0f / 60.0f;
    float m_RealDelayTime = 0.0f;
    bool m_IsSpeedX = false;
    bool m_IsLongShotTold = false;
    int m_TimeTick = 0;
    int m_PrevBallTickStart = 0;
};

} // namespace Nalvo2
