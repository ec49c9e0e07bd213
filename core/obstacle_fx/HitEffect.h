#pragma once
// The hit pulse as a scene behaviour of its own: the shadow sprite (child 0) flashes and grows,
// then fades out. A hit during a pulse changes nothing. The scene may bind Init and OnHit.
#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace Nalvo2 {

class HitEffect : public engine::Component {
public:
    // Takes child 0's sprite renderer as the shadow; its colour without alpha is where it ends.
    void Init();
    void OnHit();

    std::unique_ptr<engine::Component> Clone() const override;
    void RemapReferences(const engine::CloneMap& map) override;

    engine::Ref<engine::SpriteRenderer> shadowRenderer;
    engine::Vector3 desScaleVec;
    float scaleDes = 1.2f;
    float time = 0.15f;
    float fadeShadow = 0.6f;
    bool isTweening = false;
    engine::Color desColor;
};

} // namespace Nalvo2
