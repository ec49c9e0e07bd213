/*
 * Builds the per-obstacle records from engine objects and type data, looking up transforms,
 * effects and scales once so that the record holds them. An absent object is accepted and leaves
 * its references empty. Some constructors also change the scene, tinting a shadow or switching
 * beams on.
 */
#include "core/obstacles/ObstacleComponents.h"

#include <cmath>

namespace Nalvo2 {
namespace {

engine::Transform* TransformOf(engine::GameObject* obj) { return obj ? obj->transform() : nullptr; }

engine::Vector2 LocalScaleXY(engine::GameObject* obj) {
    if (!obj) return {1, 1};
    engine::Vector3 s = obj->transform()->localScale();
    return {s.x, s.y};
}

} // namespace

ShadowComponent::ShadowComponent(engine::SpriteRenderer* renderer, std::optional<engine::Color> color)
    : Renderer(renderer) {
    // Without a renderer there is nothing to tint or measure, so Transform and StartScale keep
    // their defaults.
    if (!renderer) return;
    if (color) renderer->SetColor(*color);
    Transform = renderer->transform();
    StartScale = LocalScaleXY(renderer->gameObject());
}

LaserComponent::LaserComponent(engine::GameObject* objV, engine::GameObject* objH, LaserType type)
    : ObjV(objV), ObjH(objH), TransV(TransformOf(objV)), TransH(TransformOf(objH)), Type(type) {
    if (objV) {
        EffectV = objV->GetComponentInChildren<engine::ParticleSystem>(true);
        objV->SetActive(true);
    }
    if (objH) {
        EffectH = objH->GetComponentInChildren<engine::ParticleSystem>(true);
        objH->SetActive(true);
    }
}

ExploseComponent::ExploseComponent(engine::GameObject* objV, engine::GameObject* objH, engine::GameObject* objA,
                                   LaserType type)
    : ObjV(objV), ObjH(objH), ObjA(objA), TransV(TransformOf(objV)), TransH(TransformOf(objH)),
      TransA(TransformOf(objA)), Type(type) {}

RotateComponent::RotateComponent(engine::GameObject* obj, bool isClockwise, float speed)
    : Transform(TransformOf(obj)), IsClockwise(isClockwise), Speed(speed) {}

AddBallComponent::AddBallComponent(engine::GameObject* obj, engine::Vector3 desPos) : DesPos(desPos), Obj(obj) {}

// Degrees become radians before the cosine. 45 and 135 degrees give about 0.707 and -0.707: cosine
// falls from 0 to 180 degrees, so the larger angle gives the smaller x.
ChangeDirectionComponent ChangeDirectionComponent::FromAngles(float angleMin, float angleMax) {
    return ChangeDirectionComponent(1.0f, std::cos(angleMin * engine::Mathf::PI / 180.0f),
                                    std::cos(angleMax * engine::Mathf::PI / 180.0f));
}

HoleComponent::HoleComponent(bool isBlackHole, const engine::Transform* whiteHole, const engine::Transform* blackHole)
    : IsBlackHole(isBlackHole) {
    // A black hole lacking either transform keeps its flag but gets no target.
    if (!isBlackHole || !whiteHole || !blackHole) return;
    DesPos = whiteHole->position();
    // With the white hole at (0, 0) and the black one at (3, 4) this is (0.6, 0.8).
    LoopDirect = (blackHole->position() - whiteHole->position()).normalized();
}

} // namespace Nalvo2
