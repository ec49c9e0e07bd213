/*
 * Creates the dots of the aim line and lays them out again for each aim. CreateDots registers
 * every clone in the shared component maps and keeps the ids; later calls reach the dots through
 * those ids, so Show does nothing until there are at least two. Show walks the ids in order and
 * hands the position and direction that end one dot's cast to the next. SetActiveAll has to come
 * before Show, because it switches on the whole row and Show then hides the dots past the
 * reflection limit.
 */
#include "gameplay/aim/AimLine.h"

#include <algorithm>

#include "core/components/Components.h"
#include "core/components/SharedRecords.h"
#include "core/pool/TemplateHelper.h"
#include "engine/log/Debug.h"
#include "engine/prefabs/Prefabs.h"
#include "engine/prefabs/RecipeSprites.h"
#include "engine/render/SpriteRenderer.h"
#include "core/components/BallComponents.h"

namespace Nalvo2 {

using engine::GameObject;
using engine::Vector3;

namespace {

GameObject* DotObject(int id) {
    const TransformComponent* t = Components::MapTransform->Find(id);
    return t && t->Value ? t->Value->gameObject() : nullptr;
}

void SetActive(GameObject* obj, bool value) {
    if (obj && obj->activeSelf() != value) obj->SetActive(value);
}

} // namespace

GameObject* AimLine::DotTemplate() const {
    if (!m_Source.lineData || !Components::MapPreviewBall) return nullptr;
    GameObject* prefab = engine::Prefabs::Get(m_Source.lineData->Template);
    if (!prefab) {
        engine::Debug::LogWarning("BallLinePreviewController: no aim-dot template, the aim line is not drawn");
        return nullptr;
    }
    TemplateHelper::SetUpTemplate(prefab);
    return prefab;
}

void AimLine::CreateDots(GameObject* dotTemplate, Vector3 start) {
    for (int i = 0; i < m_Source.lineData->NumberBalls; ++i) {
        GameObject* dot = TemplateHelper::Clone(dotTemplate, m_Source.parent.Get());
        dot->transform()->SetPosition(start);
        int id = dot->GetInstanceID();
        Components::MapIsActive->Add(id, std::make_shared<IsActiveComponent>(dot, false));
        Components::MapTransform->Add(id, std::make_shared<TransformComponent>(dot->transform()));
        Components::MapPreviewBall->Add(
            id, std::make_shared<PreviewBallComponent>(Vector3{1, 1, 1}, dot->GetComponent<engine::SpriteRenderer>()));
    }
    // This copy fixes the order in which Show walks the dots. The entry at index 0 stands for the
    // launch point: Show does not place it and SetActiveAll does not switch it.
    m_ListObjID = *Components::MapPreviewBall->GetArrayObjID();
}

void AimLine::SetActiveAll(bool value) {
    // A repeated call with the same value does nothing, so sprites are refreshed only when the row
    // changes between hidden and shown.
    if (m_IsShowAllBalls == value) return;
    m_IsShowAllBalls = value;
    const BallsTemplateData* templates = m_Source.templates;
    engine::SpritePtr sprite = templates && templates->currentSprite
                                   ? engine::RecipeSprites::SpriteFor(templates->currentSprite)
                                   : nullptr;
    for (size_t i = 0; i < m_ListObjID.size(); ++i) {
        int id = m_ListObjID[i];
        if (i > 0) SetActive(DotObject(id), value);
        if (PreviewBallComponent* dot = Components::MapPreviewBall->Find(id))
            if (engine::SpriteRenderer* r = dot->Renderer.Get(); r && sprite && r->sprite() != sprite)
                r->SetSprite(sprite);
    }
}

void AimLine::Show(Vector3 start, Vector3 dir) {
    if (!m_Source.lineData || !m_Source.ballData) return;
    const BallLinePreviewData& data = *m_Source.lineData;
    int n = static_cast<int>(m_ListObjID.size());
    if (n < 2) return;
    m_Caster.Reset(data.ReflectCountMax);
    bool golden = data.IsGoldenAim();
    int mask = golden ? data.CollideLayerAll : data.CollideLayerWall;
    float spacing = data.Distance2Balls;
    float ballScale = m_Source.ballData->m_BallScale * m_Source.ballData->m_BallScaleBySize;
    Vector3 position = start;
    Vector3 direction = dir.normalized();
    // First index to hide; at n the whole row is visible.
    int limit = n;
    for (int i = 1; i < n; ++i) {
        int id = m_ListObjID[static_cast<size_t>(i)];
        PreviewBallComponent* dot = Components::MapPreviewBall->Find(id);
        GameObject* obj = DotObject(id);
        // A dot missing from the maps is skipped without a cast, so position and direction stay as
        // they were and the next dot takes its place in the row.
        if (!dot || !obj) continue;
        SetActive(obj, i < limit);
        dot->Direct = direction;
        AimSegment seg = m_Caster.MoveBallCircleCastLoop(position, dot->Direct, spacing, TrueRadius(), mask);
        // With a spacing of 0.5, a bounce less than 0.2 away hides the dot before it. The test
        // starts at 2 because dot 1 has only index 0 before it.
        if (golden && i >= 2 && seg.isReflected && seg.travelled < GOLDEN_HIDE_SHARE * spacing)
            SetActive(DotObject(m_ListObjID[static_cast<size_t>(i - 1)]), false); // too close to the bounce
        position = seg.position;
        direction = seg.direct;
        obj->transform()->SetPosition(position);
        SetTransformUp(obj->transform(), direction.xy());
        // With a maximum of 1, BallsAfterReflect 3 and the reflection at dot 5, limit becomes 8,
        // so dots 6 and 7 still show. At dot 6 the candidate is 9, and min keeps the 8.
        if (m_Caster.ReflectCount() >= data.ReflectCountMax) limit = std::min(limit, i + data.BallsAfterReflect);
        bool big = !golden || seg.isReflected;
        Vector3 scale = (big ? data.ScaleBallBig : data.ScaleBallSmall) * ballScale;
        obj->transform()->SetLocalScale(scale);
        if (engine::SpriteRenderer* r = dot->Renderer.Get())
            r->SetColor(golden && seg.isReflected ? data.ColorGolden : data.ColorNormal);
    }
}

} // namespace Nalvo2
