#pragma once
// One ball's move in one fixed step: the circle is swept along its path in up to ten casts,
// bouncing off walls, bricks and obstacles, passing through lasers, items and holes, and every
// contact is reported to the board it runs on. The player's board and the opponent's live view
// run this same loop; what a collider is and what a hit does is the board's (IBallBoardRules).
#include <optional>

#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/physics/RaycastHit2D.h"
#include "gameplay/balls/BallBounce.h"
#include "gameplay/balls/StepTransform.h"
#include "core/components/BallComponents.h"

namespace Nalvo2 {

struct ChangeDirectionComponent;

enum class BallHitKind {
    Solid,           // walls, the stop line, bricks, static obstacles: bounced off
    Laser,           // passed through, reported once per crossing
    AddBall,         // passed through, reported on every cast that touches it
    ChangeDirection, // passed through; the ball leaves in a random direction from the contact
    WhiteHole,       // no effect
    BlackHole,       // reported; the board moves the ball to the paired white hole (or keeps it)
};

struct BallHitInfo {
    int objID = 0;
    BallHitKind kind = BallHitKind::Solid;
    bool hasHitPoint = false;
    // Solid obstacles whose corners bounce along the diagonal: those with hit points and the
    // static ones that do not turn.
    bool snapCorner = false;
    const ChangeDirectionComponent* changer = nullptr; // ChangeDirection only
    engine::Vector3 loopDirect;                        // BlackHole only
};

class IBallBoardRules {
public:
    virtual ~IBallBoardRules() = default;
    virtual BallHitInfo Classify(const engine::RaycastHit2D& hit) = 0;
    virtual void OnBallHit(int hitObjID, int ballObjID) = 0;
    virtual void OnWaitDestroyHit(int hitObjID, int ballObjID) = 0;
    // After OnBallHit of an add-ball item.
    virtual void OnAddBallHit(int hitObjID, int ballObjID) = 0;
    // A uniform number in [minimum, maximum) from the board's random source.
    virtual float GetRandomNumber(float minimum, float maximum) = 0;
};

// The shot's time as the loop reads it: the nudges against endless loops depend on it.
struct BallShotClock {
    float shotTime = 0.0f;
    // Shot time of the first launch and of the last bounce whose cast touched an obstacle with
    // hit points.
    float lastHitTime = 0.0f;
};

struct BallCastResult {
    engine::Vector3 direct;  // the new direction of motion
    bool isStop = false;     // the bounce surface was the stop line
    engine::Vector3 contact; // where the ball met the stop line (z 0)
};

class BallCastLoop {
public:
    static constexpr int MAX_CASTS = 10;
    static constexpr int HIT_CAPACITY = 4;
    // The black-hole loop guard turns the ball by 2 degrees.
    static constexpr float AVOID_LOOP_X = 0.99939084f;  // cos 2°
    static constexpr float AVOID_LOOP_Y = 0.034899496f; // sin 2°
    static constexpr float LOOP_DIRECT_NEAR = 0.5f;
    // A shot longer than this that has touched nothing with hit points for NUDGE_QUIET seconds
    // gets its smaller direction component pushed at each bounce, harder after NUDGE_HARDER.
    static constexpr float NUDGE_AFTER = 12.0f;
    static constexpr float NUDGE_QUIET = 3.0f;
    static constexpr float NUDGE_HARDER = 15.0f;
    static constexpr float NUDGE = 0.1f;

    explicit BallCastLoop(IBallBoardRules& rules) : m_Rules(rules) {}

    // Hitting this object stops the ball instead of moving it on (the result says where).
    void SetStopObject(engine::GameObject* stopObj) { m_StopObj = stopObj; }
    // Debug switch: a ball whose end would leave the box freezes the game (time scale 0) and
    // keeps its position and rotation for that step.
    void SetPauseBox(std::optional<engine::Bounds> pauseBox) { m_PauseBox = pauseBox; }

    // Moves `ball` by `deltaMove` along its direction. Writes the ball's Position (unless it
    // stopped) and turns `trans` so that its up is the new direction. A loop that used all its
    // casts leaves the ball at its last contact; one that made no way at all turns the ball along
    // the surface it met last, so no ball stays frozen.
    BallCastResult MoveBallCircleCastLoop(int ballObjID, BallComponent& ball, StepTransform trans, float deltaMove,
                                          float radius, int layer, BallShotClock& clock);

    // The last cast's buffer, for tests.
    const engine::RaycastHit2D* Hits() const { return m_Hits; }

private:
    // The work variables of one step: where the next cast starts, along which direction, with
    // how much of the move left, and where the ball ends.
    struct Sweep {
        engine::Vector3 origin;
        engine::Vector2 dir;
        float remaining = 0.0f;
        int casts = 0;
        engine::Vector3 end;             // the last contact until the move ends freely
        engine::Vector2 lastNormal;      // of the last bounce
    };
    // What one cast's hits did besides the bounce they may choose.
    struct CastHits {
        bool teleported = false;
        bool hpSeen = false;
    };

    // Step 2: the cast from the sweep's origin over what is left; the number of hits.
    int Cast(const Sweep& sweep, float radius, int layer);
    static void MoveFreely(Sweep& sweep);
    // Step 4: every hit of the cast, in order, each by its kind.
    CastHits ReadHits(int count, int ballObjID, BallComponent& ball, Sweep& sweep, BallBounce::Choice& choice);
    void PassLaser(const BallHitInfo& info, int ballObjID, BallComponent& ball);
    void TouchAddBall(const BallHitInfo& info, int ballObjID, BallComponent& ball);
    void PassChanger(const BallHitInfo& info, int ballObjID, BallComponent& ball, Sweep& sweep,
                     const BallBounce::Choice& choice);
    void EnterBlackHole(const BallHitInfo& info, int ballObjID, BallComponent& ball, Sweep& sweep);
    void ConsiderSurface(const engine::RaycastHit2D& hit, const BallHitInfo& info, int ballObjID, BallComponent& ball,
                         const Sweep& sweep, BallBounce::Choice& choice);
    // Step 9: a bounce on something with hit points marks the shot as busy; a long quiet shot
    // gets nudged out of its path.
    static void TurnWedgedBall(Sweep& sweep);
    void AfterBounce(bool hpSeen, Sweep& sweep, BallShotClock& clock) const;
    // The end of the step: the ball at its end with its up along the direction, unless the
    // debug pause box catches it leaving the screen.
    void Finish(const Sweep& sweep, BallComponent& ball, StepTransform& trans) const;

    IBallBoardRules& m_Rules;
    engine::Ref<engine::GameObject> m_StopObj;
    std::optional<engine::Bounds> m_PauseBox;
    engine::RaycastHit2D m_Hits[HIT_CAPACITY];
};

// Turns a transform about z so that its up points along `direction`.
void SetTransformUp(engine::Transform* trans, engine::Vector2 direction);

} // namespace Nalvo2
