/*
 * Creates the ball objects, registers them under their instance ids in the shared component maps,
 * and dresses, places and queues them. Fill tops the map up to the wanted total, then copies its
 * ids and shared pointers into two lists. The sprite, colour and hiding calls walk the list of
 * balls, so they reach a newly created ball only after RefreshList has run.
 */
#include "gameplay/balls/BallEntities.h"

#include <string>

#include "core/components/Components.h"
#include "core/pool/ScenePool.h"
#include "core/pool/TemplateHelper.h"
#include "engine/log/Debug.h"
#include "engine/prefabs/Prefabs.h"
#include "engine/prefabs/RecipeSprites.h"
#include "engine/render/SpriteRenderer.h"

namespace Nalvo2 {

using engine::GameObject;
using engine::Vector3;

void SetObjectActive(GameObject* obj, bool value) {
    // Skips the call when the state already matches.
    if (obj && obj->activeSelf() != value) obj->SetActive(value);
}

engine::Transform* TransformOf(const BallComponent& ball) {
    GameObject* obj = ball.obj.Get();
    return obj ? obj->transform() : nullptr;
}

GameObject* BallEntities::Prefab() const {
    const BallData* data = m_Source.ballData;
    if (!data || !data->Template) return nullptr;
    GameObject* prefab = engine::Prefabs::Get(data->Template);
    // A template that has no pool yet, such as one just switched to, is set up here on first use.
    if (prefab && !ScenePool::HasPool(prefab)) TemplateHelper::SetUpTemplate(prefab);
    return prefab;
}

void BallEntities::Create(int index, Vector3 position) {
    GameObject* prefab = Prefab();
    if (!prefab) {
        engine::Debug::LogError("BallController: no ball template");
        return;
    }
    GameObject* obj = TemplateHelper::Clone(prefab, m_Source.parent.Get());
    obj->SetName(std::to_string(index));
    obj->transform()->SetPosition(position);
    // The same id keys all three maps, so a ball's parts can be found from one number.
    int id = obj->GetInstanceID();
    auto* renderer = obj->GetComponent<engine::SpriteRenderer>();
    Components::MapIsActive->Add(id, std::make_shared<IsActiveComponent>(obj, false));
    Components::MapTransform->Add(id, std::make_shared<TransformComponent>(obj->transform()));
    auto ball = std::make_shared<BallComponent>(Vector3{1, 1, 1}, true, false, renderer);
    ball->obj = obj;
    Components::MapBall->Add(id, ball);
}

void BallEntities::Fill(Vector3 position, int total) {
    if (!Components::MapBall) return;
    int count = static_cast<int>(Components::MapBall->Count());
    while (count < total) {
        int before = count;
        Create(count, position);
        count = static_cast<int>(Components::MapBall->Count());
        // An unchanged count means Create failed, and without this exit the loop would never end.
        if (count == before) break; // no template: nothing can be made
    }
    RefreshList();
    ApplySkinSprite();
}

void BallEntities::RefreshList() {
    auto ids = Components::MapBall->GetArrayObjID();
    // A copy, so the list stays as it is until the next refresh, even if the map changes.
    m_ListBallObjID = *ids;
    m_ListBall.clear();
    m_ListBall.reserve(m_ListBallObjID.size());
    for (int id : m_ListBallObjID) m_ListBall.push_back(Components::MapBall->GetShared(id));
}

void BallEntities::ApplySkinSprite() {
    const BallsTemplateData* templates = m_Source.templates;
    if (!templates || !templates->currentSprite) return;
    engine::SpritePtr sprite = engine::RecipeSprites::SpriteFor(templates->currentSprite);
    for (const auto& ball : m_ListBall) {
        engine::SpriteRenderer* r = ball->Renderer.Get();
        if (r && r->sprite() != sprite) r->SetSprite(sprite);
    }
}

void BallEntities::HideAll() {
    for (const auto& ball : m_ListBall)
        if (GameObject* obj = ball->obj.Get()) SetObjectActive(obj, false);
}

void BallEntities::SetColor(bool isBonus) {
    engine::Color c = isBonus ? engine::Color::yellow() : engine::Color::white();
    for (const auto& ball : m_ListBall)
        if (engine::SpriteRenderer* r = ball->Renderer.Get()) r->SetColor(c);
}

Vector3 BallEntities::Scale() const {
    const BallData* data = m_Source.ballData;
    if (!data) return Vector3::one();
    Vector3 templateScale = data->Template ? data->Template->scale : Vector3::one();
    // A template scale of 1 on a board scale of 1.5 with a skin of size 42, which gives 42 / 21 =
    // 2, comes to 3 on each axis.
    return templateScale * data->m_BallScale * data->m_BallScaleBySize;
}

void BallEntities::PlaceAtLaunch(BallComponent& ball, Vector3 position, Vector3 scale) {
    if (engine::Transform* t = TransformOf(ball)) {
        t->SetPosition(position);
        t->SetLocalScale(scale);
    }
    TurnUpright(ball);
}

void BallEntities::TurnUpright(BallComponent& ball) {
    if (engine::Transform* t = TransformOf(ball)) t->SetEulerZ(0.0f);
    // Kept in step with the rotation: an angle of 0 means up is (0, 1).
    ball.UpDirect = engine::Vector2(0.0f, 1.0f);
}

void BallEntities::Queue(const std::shared_ptr<BallComponent>& ball, Vector3 position, Vector3 direct,
                         BallPoolComponent& queue) {
    // Resets what the last shot left on the ball before it joins the queue: both positions, the
    // last object hit and the stop flag. The object is hidden, and its transform is not moved
    // here; PlaceAtLaunch does that.
    ball->Position = position;
    ball->Position0 = position;
    SetObjectActive(ball->obj.Get(), false);
    ball->Direct = direct;
    ball->IsDelay = true;
    ball->LastHitObjID = 0;
    ball->IsStop = false;
    queue.Add(ball);
}

} // namespace Nalvo2
