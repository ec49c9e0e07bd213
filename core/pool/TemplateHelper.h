#pragma once
// The one door to the scene-object pool for the game's templates: obstacles, labels, balls, aim
// dots and effects are taken from it and given back instead of being made and destroyed.
#include "engine/object/GameObject.h"

namespace Nalvo2 {

class TemplateHelper {
public:
    static void SetUpTemplate(engine::GameObject* templateObj);
    static void SetUpTemplate(engine::GameObject* templateObj, int initNumber);
    // A copy from the pool: no parent (or `parent`), local position zero, no rotation, active, and
    // it and its direct children on the template's layer of this moment.
    static engine::GameObject* Clone(engine::GameObject* templateObj);
    static engine::GameObject* Clone(engine::GameObject* templateObj, engine::Transform* parent);
    // As Clone, then at the template's world position and rotation.
    static engine::GameObject* CloneTransform(engine::GameObject* templateObj);
    // As Clone, then showing the template's current sprite.
    static engine::GameObject* CloneRenderer(engine::GameObject* templateObj);
    // Back to its pool (destroyed when it came from none).
    static void Destroy(engine::GameObject* obj);
    // The object's layer and, with isSetChild, its direct children's (not deeper); nothing for none.
    static void SetLayer(engine::GameObject* obj, int layer, bool isSetChild);
};

} // namespace Nalvo2
