/*
 * Wraps ScenePool for the game's templates and makes a copy match its template as it is now. The
 * Clone variants all go through ScenePool::Spawn, then refresh what a reused copy may carry from
 * earlier: the layer in each case, and the world placement or the sprite in the variants for
 * those. Destroy hands the copy to ScenePool::Recycle.
 */
#include "core/pool/TemplateHelper.h"

#include "core/pool/ScenePool.h"
#include "engine/render/SpriteRenderer.h"

namespace Nalvo2 {

// Makes an empty pool. That is still enough for copies to be kept on Destroy, because only copies
// of a template with a pool are recorded.
void TemplateHelper::SetUpTemplate(engine::GameObject* templateObj) { ScenePool::CreatePool(templateObj); }

void TemplateHelper::SetUpTemplate(engine::GameObject* templateObj, int initNumber) {
    ScenePool::CreatePool(templateObj, initNumber);
}

engine::GameObject* TemplateHelper::Clone(engine::GameObject* templateObj) { return Clone(templateObj, nullptr); }

engine::GameObject* TemplateHelper::Clone(engine::GameObject* templateObj, engine::Transform* parent) {
    engine::GameObject* copy = ScenePool::Spawn(templateObj, parent);
    // Spawn gives null for a null template, so a non-null copy also shows that templateObj can be
    // read.
    if (copy) SetLayer(copy, templateObj->layer(), true);
    return copy;
}

engine::GameObject* TemplateHelper::CloneTransform(engine::GameObject* templateObj) {
    engine::GameObject* copy = Clone(templateObj);
    if (!copy) return nullptr;
    const engine::Transform* from = templateObj->transform();
    copy->transform()->SetPosition(from->position());
    copy->transform()->SetEulerZ(from->eulerZ());
    return copy;
}

engine::GameObject* TemplateHelper::CloneRenderer(engine::GameObject* templateObj) {
    engine::GameObject* copy = Clone(templateObj);
    if (!copy) return nullptr;
    auto* from = templateObj->GetComponent<engine::SpriteRenderer>();
    auto* to = copy->GetComponent<engine::SpriteRenderer>();
    if (from && to) to->SetSprite(from->sprite());
    return copy;
}

void TemplateHelper::Destroy(engine::GameObject* obj) { ScenePool::Recycle(obj); }

void TemplateHelper::SetLayer(engine::GameObject* obj, int layer, bool isSetChild) {
    if (!obj) return;
    obj->SetLayer(layer);
    if (!isSetChild) return;
    engine::Transform* t = obj->transform();
    for (int i = 0; i < t->childCount(); ++i) t->GetChild(i)->gameObject()->SetLayer(layer);
}

} // namespace Nalvo2
