/*
 * Turns touches or the mouse into press, drag, release and click calls on UI objects. Once a frame
 * Process picks one source, and RouteTouches or RouteMouse feeds Press, Move and Release for each
 * pointer. Press chooses the objects that will receive the later events, and these stay fixed even
 * when the pointer moves elsewhere. The state lives in one static map keyed by pointer id, whose
 * entries outlast a release so that repeated clicks can be counted.
 */
#include "engine/pointer/PointerRouter.h"

#include <map>
#include <vector>

#include "engine/input/Input.h"
#include "engine/object/Runtime.h"
#include "engine/object/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerHit.h"

namespace engine {
namespace {

struct Pointer {
    PointerEventData data;
    bool pressed = false;
    bool eligibleForClick = false;
    Ref<GameObject> lastPress; // for counting repeated clicks
    // Far enough in the past that a first press never counts as a repeat.
    double lastPressTime = -1e9;
};

struct RouterState {
    std::map<int, Pointer> pointers;
    float dragThreshold = PointerRouter::DEFAULT_DRAG_THRESHOLD;
};

RouterState& State() {
    static RouterState state;
    return state;
}

template <class T>
GameObject* TargetObject(T* target) {
    // The target interfaces are not components by type, so the owner is found through a
    // cross-cast; a null target gives null.
    auto* component = dynamic_cast<Component*>(target);
    return component ? component->gameObject() : nullptr;
}

// Every active, enabled target of kind T on this object itself (no bubbling), as the event is
// meant for the object: a slider and a press trigger on one object both hear a press. Events
// after the press go to the object that was chosen then.
template <class T>
std::vector<T*> TargetsOn(GameObject* object) {
    std::vector<T*> out;
    // Null is accepted, so callers can pass an object reference that has become empty.
    if (!object || !object->activeInHierarchy()) return out;
    for (T* t : object->GetComponents<T>())
        if (auto* c = dynamic_cast<Component*>(t); c && c->isActiveAndEnabled()) out.push_back(t);
    return out;
}

// The camera is written only when a graphic was hit, so the caller must initialise it.
GameObject* HitObject(Vector2 screen, const Camera** camera) {
    Graphic* g = FindTopmostGraphic(screen);
    if (!g) return nullptr;
    if (camera) {
        const Canvas* c = g->canvas();
        *camera = c ? c->eventCamera() : nullptr;
    }
    return g->gameObject();
}

void Press(Pointer& p, int id, Vector2 position) {
    const Camera* camera = nullptr;
    GameObject* hit = HitObject(position, &camera);
    // Saved before the event data is reset below, because the repeat count continues from it.
    const int clicks = p.data.clickCount;
    p.data = PointerEventData{};
    p.data.pointerId = id;
    p.data.position = p.data.pressPosition = position;
    p.data.camera = camera;
    p.pressed = true;
    p.eligibleForClick = true;

    GameObject* pressObject = nullptr;
    // An object that takes presses is preferred; without one, the object that takes clicks becomes
    // the pressed object, so a click-only target still works. The down handlers run before
    // clickCount and pointerPress are filled in.
    if (auto* down = FindPointerTarget<IPointerDownTarget>(hit)) {
        pressObject = TargetObject(down);
        for (auto* target : TargetsOn<IPointerDownTarget>(pressObject)) target->OnPointerDown(p.data);
    } else {
        pressObject = TargetObject(FindPointerTarget<IPointerClickTarget>(hit));
    }
    const double now = Time::realtimeSinceStartupAsDouble();
    // Same object, and within the time limit since the previous press: three quick presses count
    // 1, 2, 3. A press on another object starts again at 1.
    const bool repeated = pressObject && p.lastPress.Get() == pressObject &&
                          now - p.lastPressTime < PointerRouter::DOUBLE_CLICK_SECONDS;
    p.data.clickCount = repeated ? clicks + 1 : 1;
    p.lastPress = Ref<GameObject>(pressObject);
    p.lastPressTime = now;
    p.data.pointerPress = Ref<GameObject>(pressObject);
    // Looked up separately from the pressed object, so a button and the draggable area around it
    // can each get their own.
    p.data.pointerDrag = Ref<GameObject>(TargetObject(FindPointerTarget<IDragTarget>(hit)));
    for (auto* potential : TargetsOn<IInitializePotentialDragTarget>(p.data.pointerDrag.Get()))
        potential->OnInitializePotentialDrag(p.data);
}

void Move(Pointer& p, Vector2 position) {
    p.data.delta = position - p.data.position;
    p.data.position = position;
    if (!p.pressed) return;
    GameObject* drag = p.data.pointerDrag.Get();
    if (!drag) return;
    const float threshold = State().dragThreshold;
    // Compares squares to avoid a root: with a threshold of 10, a move of (6,8) gives 100 >= 100
    // and starts the drag. The distance is measured from the press, so slow movement adds up.
    if (!p.data.dragging && (position - p.data.pressPosition).sqrMagnitude() >= threshold * threshold) {
        for (auto* begin : TargetsOn<IBeginDragTarget>(drag)) begin->OnBeginDrag(p.data);
        p.data.dragging = true;
        // When another object takes over the drag, the pressed one gets its release now and loses
        // the click. Clearing pointerPress keeps Release from sending a second one. If both are
        // the same object, the click stays possible.
        if (GameObject* press = p.data.pointerPress.Get(); press != drag) {
            for (auto* up : TargetsOn<IPointerUpTarget>(press)) up->OnPointerUp(p.data);
            p.eligibleForClick = false;
            p.data.pointerPress = Ref<GameObject>();
        }
        // The first OnDrag follows in the same call, with pointerDrag read afresh after the
        // handlers above have run.
        for (auto* d : TargetsOn<IDragTarget>(p.data.pointerDrag.Get())) d->OnDrag(p.data);
        return;
    }
    if (p.data.dragging && p.data.delta.sqrMagnitude() > 0.0f)
        for (auto* d : TargetsOn<IDragTarget>(drag)) d->OnDrag(p.data);
}

// Events go out in the order up, click, end of drag; the pointer's state is cleared only
// afterwards, so the handlers still see it.
void Release(Pointer& p, Vector2 position, bool canceled) {
    // The last movement counts first: it may itself start a drag and so rule out the click.
    Move(p, position);
    GameObject* hit = HitObject(position, nullptr);
    GameObject* press = p.data.pointerPress.Get();
    for (auto* up : TargetsOn<IPointerUpTarget>(press)) up->OnPointerUp(p.data);
    GameObject* clickObject = TargetObject(FindPointerTarget<IPointerClickTarget>(hit));
    // A click needs the release to be over the object that was pressed, and a canceled touch gives
    // none.
    if (!canceled && p.eligibleForClick && press && clickObject == press)
        for (auto* click : TargetsOn<IPointerClickTarget>(press)) click->OnPointerClick(p.data);
    if (p.data.dragging)
        for (auto* end : TargetsOn<IEndDragTarget>(p.data.pointerDrag.Get())) end->OnEndDrag(p.data);
    p.pressed = false;
    p.eligibleForClick = false;
    p.data.dragging = false;
    p.data.pointerPress = Ref<GameObject>();
    p.data.pointerDrag = Ref<GameObject>();
}

void RouteTouches() {
    auto& pointers = State().pointers;
    for (const Touch& t : Input::touches()) {
        Pointer& p = pointers[t.fingerId];
        switch (t.phase) {
        case TouchPhase::Began: Press(p, t.fingerId, t.position); break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            // A finger seen without its Began phase is treated as pressed from here on.
            if (!p.pressed) Press(p, t.fingerId, t.position);
            else if (t.position != p.data.position) Move(p, t.position);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            if (p.pressed) Release(p, t.position, t.phase == TouchPhase::Canceled);
            break;
        }
    }
}

void RouteMouse() {
    // The mouse uses id -1, apart from the fingers, which Process recognises by ids from 0 up.
    Pointer& p = State().pointers[-1];
    const Vector2 at = Input::mousePosition().xy();
    if (Input::GetMouseButtonDown(0)) Press(p, -1, at);
    else if (p.pressed && at != p.data.position) Move(p, at);
    // Not an else branch: a button pressed and released within one frame gets both its press and
    // its release.
    if (Input::GetMouseButtonUp(0) && p.pressed) Release(p, at, false);
    // A press that vanished without its release (the input was reset) ends quietly.
    if (p.pressed && !Input::GetMouseButton(0)) p.pressed = false;
}

} // namespace

float PointerRouter::dragThreshold() { return State().dragThreshold; }

// Negative values and NaN both become 0, with which the first Move after a press starts the drag.
void PointerRouter::SetDragThreshold(float pixels) { State().dragThreshold = pixels > 0.0f ? pixels : 0.0f; }

void PointerRouter::Process() {
    bool touching = Input::touchCount() > 0;
    // A finger still marked as pressed keeps the mouse out, even in a frame that reports no
    // touches.
    for (const auto& [id, p] : State().pointers)
        if (id >= 0 && p.pressed) touching = true;
    if (touching) RouteTouches();
    else RouteMouse();
}

int PointerRouter::Install() { return Runtime::AddHook(FrameStage::BeforeUpdate, [] { Process(); }); }

// Drops all pointers without sending release or end-of-drag events, and restores the default
// threshold.
void PointerRouter::Reset() { State() = RouterState{}; }

// Uses find, as indexing the map would create an entry for an unknown id. The result is also null
// once a drag by another object has taken over the press.
GameObject* PointerRouter::pressedObject(int pointerId) {
    auto& pointers = State().pointers;
    auto it = pointers.find(pointerId);
    return it != pointers.end() && it->second.pressed ? it->second.data.pointerPress.Get() : nullptr;
}

// Stays null between the press and the moment the threshold is passed, although the drag object is
// already chosen.
GameObject* PointerRouter::draggedObject(int pointerId) {
    auto& pointers = State().pointers;
    auto it = pointers.find(pointerId);
    return it != pointers.end() && it->second.pressed && it->second.data.dragging ? it->second.data.pointerDrag.Get()
                                                                                 : nullptr;
}

bool PointerRouter::IsPointerOverGameObject(Vector2 screen) { return FindTopmostGraphic(screen) != nullptr; }

} // namespace engine
