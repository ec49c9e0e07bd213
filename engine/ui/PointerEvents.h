#pragma once
// What the pointer router (engine/pointer) delivers to interface objects: it finds the topmost
// graphic under the pointer and hands each event to the first component implementing the
// matching target, on that object or up its parents; these interfaces are the contract.
#include "engine/math/Vector.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace engine {

class Camera;

struct PointerEventData {
    int pointerId = -1;         // -1 the mouse's first button, 0.. touches
    Vector2 position;           // screen pixels
    Vector2 delta;              // since the last event
    Vector2 pressPosition;      // where it went down
    int clickCount = 0;
    bool dragging = false;
    Ref<GameObject> pointerPress; // the object that took the press
    Ref<GameObject> pointerDrag;  // the object being dragged
    const Camera* camera = nullptr; // maps the screen to the target's canvas; null for overlay
    bool used = false;
    void Use() { used = true; }
};

class IPointerDownTarget {
public:
    virtual ~IPointerDownTarget() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpTarget {
public:
    virtual ~IPointerUpTarget() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
class IPointerClickTarget {
public:
    virtual ~IPointerClickTarget() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
class IBeginDragTarget {
public:
    virtual ~IBeginDragTarget() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragTarget {
public:
    virtual ~IDragTarget() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragTarget {
public:
    virtual ~IEndDragTarget() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};
// Told at the press, before any movement, that a drag may follow (a scroll view stops gliding).
class IInitializePotentialDragTarget {
public:
    virtual ~IInitializePotentialDragTarget() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};

// The first active, enabled component implementing T on `object` or its parents (bubbling), or null.
template <class T>
T* FindPointerTarget(GameObject* object) {
    for (Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
        for (T* target : t->gameObject()->template GetComponents<T>())
            if (auto* c = dynamic_cast<Component*>(target); c && c->isActiveAndEnabled()) return target;
    return nullptr;
}

} // namespace engine
