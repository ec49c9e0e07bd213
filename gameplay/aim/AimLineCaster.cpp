/*
 * Computes one dot's segment by repeated circle casts, each starting at the contact where the last
 * one bounced. The reflection count lives in the caster and carries over from dot to dot, so Reset
 * must run before the first segment of each new line.
 */
#include "gameplay/aim/AimLineCaster.h"

#include "engine/physics/Physics2D.h"
#include "gameplay/aim/AimAngle.h"
#include "gameplay/balls/BallBounce.h"

namespace Nalvo2 {

using engine::Vector2;
using engine::Vector3;

AimSegment AimLineCaster::MoveBallCircleCastLoop(Vector3 start, Vector3 direct, float distance, float radius,
                                                 int layer) {
    Vector2 d0 = direct.xy();
    Vector2 dir = d0;
    float remaining = distance;
    Vector3 origin{start.x, start.y, 0.0f};
    AimSegment out;
    out.position = origin;
    int casts = 0;
    while (remaining > 0.0f && casts < MAX_CASTS) {
        // Checked before each cast, so a line that has used up its reflections takes the rest of
        // the distance straight, without touching the physics.
        if (m_ReflectCount >= m_ReflectCountMax) {
            out.position = origin + Vector3(dir * remaining);
            break;
        }
        int count = engine::Physics2D::CircleCast(origin.xy(), radius, dir, remaining, layer, m_Hits,
                                                  BallCastLoop::HIT_CAPACITY);
        if (count == 0) {
            out.position = origin + Vector3(dir * remaining);
            break;
        }
        ++casts;
        BallBounce::Choice choice;
        choice.Reset(m_Hits[0], origin.xy());
        for (int i = 0; i < count; ++i) {
            const engine::RaycastHit2D& hit = m_Hits[i];
            BallHitInfo info = m_Rules.Classify(hit);
            bool snap = info.hasHitPoint || info.snapCorner;
            choice.Consider(hit, BallBounce::BounceNormal(hit.normal, snap, dir), origin.xy(), dir);
        }
        if (choice.chosen == 0) {
            out.position = origin + Vector3(dir * remaining);
            break;
        }
        Vector2 contact = choice.Contact();
        dir = BallBounce::Reflect(dir, choice.normal);
        out.travelled += choice.distance;
        origin = Vector3(contact.x, contact.y, 0.0f);
        // The turn is measured from the segment's first direction, not from the last bounce. Two
        // glancing bounces of 6 degrees the same way add up to 12 and count as one reflection.
        if (AimAngle::Between(Vector3(d0), Vector3(dir)) > REFLECT_ANGLE) {
            m_ReflectCount += 1;
            out.isReflected = true;
            out.position = origin;
            break;
        }
        // A glancing bounce uses up part of the spacing: with 0.5 to go and a contact at 0.2, the
        // next cast covers 0.3.
        remaining -= choice.distance;
    }
    out.position.z = 0.0f;
    out.direct = Vector3(dir);
    return out;
}

} // namespace Nalvo2
