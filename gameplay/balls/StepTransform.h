#pragma once
// The transform a step moves and turns: given, or looked up from the ball only when the step
// needs it (most steps neither turn the ball nor send it through a hole).
#include "core/components/BallComponents.h"
#include "engine/object/GameObject.h"

namespace Nalvo2 {

class StepTransform {
public:
    StepTransform(engine::Transform* given) : trans_(given), known_(true) {}
    explicit StepTransform(const BallComponent& ball) : ball_(&ball) {}
    engine::Transform* Get() {
        if (!known_) {
            known_ = true;
            engine::GameObject* obj = ball_->obj.Get();
            trans_ = obj ? obj->transform() : nullptr;
        }
        return trans_;
    }

private:
    const BallComponent* ball_ = nullptr;
    engine::Transform* trans_ = nullptr;
    bool known_ = false;
};

} // namespace Nalvo2
