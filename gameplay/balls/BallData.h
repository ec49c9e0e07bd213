#pragma once
// The ball settings of one game mode: where its balls come from (six count sources), how fast
// and how big they are, and how the stream is spaced and stepped.
#include <memory>

#include "engine/recipes/ObjectTemplate.h"

namespace Nalvo2 {

struct BallData {
    // A skin's Size is measured against this one.
    static constexpr float REFERENCE_SKIN_SIZE = 21.0f;

    std::shared_ptr<const engine::ObjectTemplate> Template; // replaced by the current skin's template
    int CollideLayer = 0;                                   // layer mask of the ball's circle casts
    int NumberBalls = 0;
    int NumberBallsBonus = 0;
    int NumberBallsSkill = 0;
    int NumberBallLineDown = 0;
    int NumberBallsFromSkin = 0;
    int NumberBallPreview = 0;
    float Speed = 0.0f;  // board units per second before the board scale
    float SpeedX = 0.0f; // once a shot has run long enough
    float Radius = 0.0f; // before the two scale factors
    int TickDist2Balls = 1;
    int FixedUpdateRate = 60;
    bool IsLockShoot = false;
    float m_TrueRadius = 0.0f;      // derived: Radius x m_BallScale x m_BallScaleBySize
    float m_BallScale = 1.0f;       // set by the board: play-area height / its reference height
    float m_BallScaleBySize = 1.0f; // the skin's Size / REFERENCE_SKIN_SIZE

    void SetScale(float scale);
    void SetScaleBySize(float scale);
    float GetScale() const { return m_BallScale; }
    float GetScaleBySize() const { return m_BallScaleBySize; }
    float GetRadius() const { return m_TrueRadius; }
    // One product in one order, so the two setters give the same radius whichever runs last.
    void UpdateTrueRadius() { m_TrueRadius = Radius * m_BallScale * m_BallScaleBySize; }
};

} // namespace Nalvo2
