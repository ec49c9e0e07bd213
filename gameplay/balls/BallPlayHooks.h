#pragma once
// What ball play tells the rest of the game through narrow doors: the obstacle runtime hears
// every contact, and the match recorder the shots and recalls. Each is optional; without one,
// nothing is told.
namespace Nalvo2 {

// The obstacle runtime's two entry points for the ball physics. The player's board sends its
// contacts to the scene's ObstacleController unless a sink is put in its place (a recorder, a
// tool).
class IObstacleHitSink {
public:
    virtual ~IObstacleHitSink() = default;
    // Every reported contact: the obstacle's groups react (damage, beams, pick-ups, holes).
    virtual void OnBallHit(int hitObjID, int ballObjID) = 0;
    // Laser items and direction changers: on an endless-ball board they go some time after a touch.
    virtual void OnWaitDestroyHit(int hitObjID, int ballObjID) = 0;
};

// The recorder of the player's game in the form bots replay.
class IShotRecorder {
public:
    virtual ~IShotRecorder() = default;
    virtual bool IsAllowRecord() = 0;
    virtual void AddTotalBalls(int totalBalls) = 0;
    virtual void AddActionStopBall(int timeTick) = 0;
    virtual void AddProgressPercent(int percent) = 0;
    // angle in degrees; normalPosX the launch x over the play-area width.
    virtual void AddActionShoot(float angle, float normalPosX) = 0;
};

} // namespace Nalvo2
