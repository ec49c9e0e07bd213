#pragma once
// The small records shared by every kind of entity in the store.
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace Nalvo2 {

// Whether an entity's scene object is switched on; optionally drives a second object with it.
class IsActiveComponent {
public:
    IsActiveComponent(engine::GameObject* obj, bool isActive);
    IsActiveComponent(engine::GameObject* obj, engine::GameObject* obj2, bool isActive);

    // The own active flag of the first object (false once it is gone).
    bool Value() const;
    // A write equal to the first object's flag changes nothing, not even the second object.
    void SetValue(bool value);
    void SetObj2(engine::GameObject* obj2);

    engine::Ref<engine::GameObject> m_Obj;
    engine::Ref<engine::GameObject> m_Obj2;
    bool m_IsHave2 = false;
};

struct IsDisableComponent {
    explicit IsDisableComponent(bool value) : Value(value) {}
    bool Value;
};

struct TransformComponent {
    explicit TransformComponent(engine::Transform* value) : Value(value) {}
    engine::Ref<engine::Transform> Value;
};

// Set while the perks popup is shown; the daily gift waits while it is true.
struct CheckPopupComponent {
    bool IsPopupOn = false;
};

struct ContinueComponent {
    bool IsRubyContinue = false; // never set true
    int continueCount = 0;       // continues taken in the current game; indexes the offers
};

} // namespace Nalvo2
