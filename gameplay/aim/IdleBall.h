#pragma once
// The ball that waits at the launch point between shots, in the current skin and at its size,
// and the ball-count label beside it (to the right, or to the left near the right edge).
#include <memory>

#include "engine/math/Vector.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/recipes/ObjectTemplate.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/balls/BallData.h"
#include "gameplay/balls/BallInfo.h"

namespace Nalvo2 {

class IdleBall {
public:
    // The aim controller's scene references, read at each call.
    struct Source {
        BallData* const& ballData;
        BallsTemplateData* const& templates;
        const engine::Ref<engine::Camera>& camera;
        const engine::Ref<engine::RectTransform>& countLabel;
    };

    explicit IdleBall(Source source) : m_Source(source) {}

    // A new, hidden copy of the current ball template in place of the old one.
    void ReCreate();
    // Once at start: the ball's own scale, and the line right of which the label goes left.
    void Measure();
    // Shown in the current skin, white, at the skin's size.
    void Show();
    void Hide();
    // Yellow: the last continue of a game.
    void MarkLastContinue();
    // The ball at `startPoint` and the label beside it.
    void Place(engine::Vector3 startPoint);
    // Where the ball is, or `fallback` without one.
    engine::Vector3 Position(engine::Vector3 fallback) const;
    engine::GameObject* Object() const { return m_FakeStartBall.Get(); }

    // Puts an interface element over a world point, through `camera`, at scale 1.
    static void SetRectTransformPosition(engine::RectTransform* rect, engine::Vector3 worldPos, engine::Camera* camera);

private:
    Source m_Source;
    engine::Ref<engine::GameObject> m_FakeStartBall;
    std::shared_ptr<const engine::ObjectTemplate> m_PreBallTemplate; // the template it was made from
    float m_FakeBallStartScale = 1.0f;
    float m_lineXBallCount = 0.0f;
};

} // namespace Nalvo2
