/*
 * Keeps one pooled ball object standing at the launch point and sets its look, place and count
 * label. ReCreate makes the hidden ball, Measure then reads its unscaled size, and Show multiplies
 * that size by the current ball scale. The methods that touch the ball do nothing to it while
 * there is none, and Position then gives the fallback.
 */
#include "gameplay/aim/IdleBall.h"

#include "core/helpers/TransformHelper.h"
#include "core/pool/ScenePool.h"
#include "core/pool/TemplateHelper.h"
#include "engine/prefabs/Prefabs.h"
#include "engine/prefabs/RecipeSprites.h"
#include "engine/render/SpriteRenderer.h"

namespace Nalvo2 {

using engine::GameObject;
using engine::Vector3;

namespace {

// The pool for a prefab is set up on its first use; later calls go straight to the clone. Null
// when the template gives no prefab.
GameObject* PooledCopy(const std::shared_ptr<const engine::ObjectTemplate>& tmpl, engine::Transform* parent) {
    GameObject* prefab = engine::Prefabs::Get(tmpl);
    if (!prefab) return nullptr;
    if (!ScenePool::HasPool(prefab)) TemplateHelper::SetUpTemplate(prefab);
    return TemplateHelper::Clone(prefab, parent);
}

} // namespace

void IdleBall::ReCreate() {
    if (GameObject* old = m_FakeStartBall.Get()) TemplateHelper::Destroy(old);
    // Cleared before the early returns, so that without ball data or a template no reference to
    // the destroyed ball remains.
    m_FakeStartBall = nullptr;
    const BallData* data = m_Source.ballData;
    if (!data || !data->Template) return;
    GameObject* fake = PooledCopy(data->Template, nullptr);
    if (!fake) return;
    fake->SetName("Fake Start Ball");
    fake->SetActive(false);
    m_FakeStartBall = fake;
    m_PreBallTemplate = data->Template;
}

// Has to run before the first Show: Show overwrites the scale read here, and measuring afterwards
// would apply the ball scale twice.
void IdleBall::Measure() {
    if (GameObject* fake = m_FakeStartBall.Get()) m_FakeBallStartScale = fake->transform()->localScale().x;
    if (engine::Camera* cam = m_Source.camera.Get())
        m_lineXBallCount = 0.75f * cam->orthographicSize() * cam->aspect();
}

void IdleBall::Show() {
    GameObject* fake = m_FakeStartBall.Get();
    if (!fake) return;
    fake->SetActive(true);
    if (auto* r = fake->GetComponent<engine::SpriteRenderer>()) {
        const BallsTemplateData* templates = m_Source.templates;
        if (templates && templates->currentSprite)
            r->SetSprite(engine::RecipeSprites::SpriteFor(templates->currentSprite));
        // White also clears the yellow of MarkLastContinue, so the mark has to be set after Show.
        r->SetColor(engine::Color::white());
    }
    float s = m_FakeBallStartScale * (m_Source.ballData ? m_Source.ballData->m_BallScaleBySize : 1.0f);
    fake->transform()->SetLocalScale({s, s, 0.0f});
}

void IdleBall::Hide() {
    if (GameObject* fake = m_FakeStartBall.Get()) fake->SetActive(false);
}

void IdleBall::MarkLastContinue() {
    if (GameObject* fake = m_FakeStartBall.Get())
        if (auto* r = fake->GetComponent<engine::SpriteRenderer>()) r->SetColor(engine::Color::yellow());
}

void IdleBall::Place(Vector3 startPoint) {
    if (GameObject* fake = m_FakeStartBall.Get()) fake->transform()->SetPosition(startPoint);
    // With an orthographic size of 5 and an aspect of 0.5 the line is at 0.75 * 5 * 0.5 = 1.875: a
    // ball at x = 2 gets its label at 1.75, one at x = 1 at 1.25.
    float side = startPoint.x > m_lineXBallCount ? -0.25f : 0.25f;
    SetRectTransformPosition(m_Source.countLabel.Get(), startPoint + Vector3{side, 0.12f, 0.0f},
                             m_Source.camera.Get());
}

Vector3 IdleBall::Position(Vector3 fallback) const {
    GameObject* fake = m_FakeStartBall.Get();
    return fake ? fake->transform()->position() : fallback;
}

void IdleBall::SetRectTransformPosition(engine::RectTransform* rect, Vector3 worldPos, engine::Camera* camera) {
    if (!rect) return;
    rect->SetAnchoredPosition(TransformHelper::WorldToCanvasPos(rect, camera, worldPos).xy());
    rect->SetLocalScale(Vector3::one());
}

} // namespace Nalvo2
