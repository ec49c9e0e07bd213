#pragma once
// One dot's segment of the aim line: the circle is swept from the previous dot over the dot
// spacing and bounces exactly as a ball does (corner snap, facing hits, nearest wins, exact
// ties averaged), but nothing is reported and items, lasers and holes are bounced off like any
// other collider on the mask. A turn of more than REFLECT_ANGLE degrees is a reflection: it ends
// the segment at the contact and counts towards the line's reflection limit; once the limit is
// reached the line goes straight through everything.
#include "engine/math/Vector.h"
#include "engine/physics/RaycastHit2D.h"
#include "gameplay/balls/BallCastLoop.h"

namespace Nalvo2 {

struct AimSegment {
    engine::Vector3 position; // the dot's place (z 0)
    engine::Vector3 direct;   // the direction the next segment starts with
    bool isReflected = false; // the segment ended on a reflection
    float travelled = 0.0f;   // distance to the segment's bounces, summed
};

class AimLineCaster {
public:
    static constexpr int MAX_CASTS = 5;
    static constexpr float REFLECT_ANGLE = 10.0f;

    explicit AimLineCaster(IBallBoardRules& rules) : m_Rules(rules) {}

    // A new line: no reflections yet.
    void Reset(int reflectCountMax) {
        m_ReflectCount = 0;
        m_ReflectCountMax = reflectCountMax;
    }
    int ReflectCount() const { return m_ReflectCount; }

    // The segment from `start` along `direct` over `distance`. A segment that uses its casts or
    // its distance on glancing bounces leaves the dot at `start`.
    AimSegment MoveBallCircleCastLoop(engine::Vector3 start, engine::Vector3 direct, float distance, float radius,
                                      int layer);

private:
    IBallBoardRules& m_Rules;
    int m_ReflectCount = 0;
    int m_ReflectCountMax = 1;
    engine::RaycastHit2D m_Hits[BallCastLoop::HIT_CAPACITY];
};

} // namespace Nalvo2
