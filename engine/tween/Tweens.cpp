/*
 * Starts tweens by filling a slot in the one shared Store and hands back handles to it. Transform
 * tweens keep the transform and end value in the slot's hot part, while generic tweens put a
 * getter and setter in its cold part. Arguments are checked before a slot is created, and a
 * refused call logs an error and returns an empty handle. The settings, kill and update calls
 * forward to the same Store, which does the stepping.
 */
#include "engine/tween/Tweens.h"

#include <utility>

#include "engine/object/Time.h"
#include "engine/object/Transform.h"
#include "engine/tween/TweenStore.h"

namespace engine {

using tween_detail::Access;
using tween_detail::Accessor;
using tween_detail::Cold;
using tween_detail::Hot;
using tween_detail::IdKind;
using tween_detail::Kind;
using tween_detail::Store;

namespace {

// Pairs the slot with the serial it holds at this moment, so call it only with a slot that Create
// has returned.
Tween Handle(uint32_t slot) { return Access::MakeTween(slot, Store::Get().hot(slot).serial); }

// Shared path of the transform factories; `what` only names the caller in the error line. No start
// value is written here, only the end.
Tween TransformTween(const char* what, Transform* target, Kind kind, Vector3 to, float duration) {
    Store& store = Store::Get();
    if (!target) {
        store.Error(std::string("Tweens: ") + what + " needs a transform");
        return {};
    }
    uint32_t slot = store.Create(kind, duration);
    Hot& h = store.hot(slot);
    h.transform = target;
    // A single-axis caller puts its number in x whatever the axis: MoveY to 5 stores to[0] = 5 and
    // to[1] = 0, and Kind::PositionY alone says which axis is meant.
    h.to[0] = to.x, h.to[1] = to.y, h.to[2] = to.z;
    store.SetTarget(slot, target);
    return Handle(slot);
}

// Returns the bare slot, not a handle, because the end value's layout depends on T and the caller
// still has to write it. Callers must test for NO_SLOT before touching the slot. T and `kind` have
// to agree, since the accessor is stored by type and the kind is stored separately.
template <class T>
uint32_t GenericTween(const char* what, Object* target, Kind kind, std::function<T()> get,
                      std::function<void(T)> set, float duration, bool needsGetter) {
    Store& store = Store::Get();
    // An empty std::function tests false. Only Value passes needsGetter as false, because it
    // supplies its own start.
    if (!set || (needsGetter && !get)) {
        store.Error(std::string("Tweens: ") + what + " needs a getter and a setter");
        return tween_detail::NO_SLOT;
    }
    uint32_t slot = store.Create(kind, duration);
    // The callables are moved, so `get` and `set` must not be used below this line.
    store.cold(slot).access = Accessor<T>{std::move(get), std::move(set)};
    store.SetTarget(slot, target);
    return slot;
}

// The kind is compared first, so a tween with a text id never matches a number, whatever its intId
// holds.
bool IdIs(const Cold& c, int id) { return c.idKind == IdKind::Int && c.intId == id; }
bool IdIs(const Cold& c, std::string_view id) { return c.idKind == IdKind::Text && c.textId == id; }

} // namespace

// Overwrites all three settings at once, so an omitted argument resets its setting to the declared
// default. The default ease is left alone.
void Tweens::Init(bool recycleAllByDefault, bool useSafeMode, LogBehaviour logBehaviour) {
    Store& store = Store::Get();
    store.recycleByDefault = recycleAllByDefault;
    store.safeMode = useSafeMode;
    store.logBehaviour = logBehaviour;
}

void Tweens::SetSafeMode(bool on) { Store::Get().safeMode = on; }
bool Tweens::safeMode() { return Store::Get().safeMode; }
void Tweens::SetLogBehaviour(LogBehaviour behaviour) { Store::Get().logBehaviour = behaviour; }
void Tweens::SetRecycleAllByDefault(bool recycle) { Store::Get().recycleByDefault = recycle; }
// Unset means no choice was made, so it is turned into OutQuad and never stored as the default
// here.
void Tweens::SetDefaultEase(Ease ease) { Store::Get().defaultEase = ease == Ease::Unset ? Ease::OutQuad : ease; }
Ease Tweens::defaultEase() { return Store::Get().defaultEase; }

Tween Tweens::Move(Transform* t, Vector3 to, float d) { return TransformTween("Move", t, Kind::Position, to, d); }
Tween Tweens::MoveLocal(Transform* t, Vector3 to, float d) {
    return TransformTween("MoveLocal", t, Kind::LocalPosition, to, d);
}
Tween Tweens::MoveX(Transform* t, float x, float d) { return TransformTween("MoveX", t, Kind::PositionX, {x, 0}, d); }
Tween Tweens::MoveY(Transform* t, float y, float d) { return TransformTween("MoveY", t, Kind::PositionY, {y, 0}, d); }
Tween Tweens::MoveLocalX(Transform* t, float x, float d) {
    return TransformTween("MoveLocalX", t, Kind::LocalPositionX, {x, 0}, d);
}
Tween Tweens::MoveLocalY(Transform* t, float y, float d) {
    return TransformTween("MoveLocalY", t, Kind::LocalPositionY, {y, 0}, d);
}
Tween Tweens::Scale(Transform* t, Vector3 to, float d) { return TransformTween("Scale", t, Kind::Scale, to, d); }
Tween Tweens::Scale(Transform* t, float uniform, float d) {
    return TransformTween("Scale", t, Kind::Scale, {uniform, uniform, uniform}, d);
}
Tween Tweens::ScaleX(Transform* t, float x, float d) { return TransformTween("ScaleX", t, Kind::ScaleX, {x, 0}, d); }
Tween Tweens::ScaleY(Transform* t, float y, float d) { return TransformTween("ScaleY", t, Kind::ScaleY, {y, 0}, d); }
// The angle travels in the first component, like the single-axis moves.
Tween Tweens::Rotate(Transform* t, float z, float d) { return TransformTween("Rotate", t, Kind::EulerZ, {z, 0}, d); }
Tween Tweens::RotateLocal(Transform* t, float z, float d) {
    return TransformTween("RotateLocal", t, Kind::LocalEulerZ, {z, 0}, d);
}

// The only generic tween with a known start: both ends are written at once, and the setter is the
// one callable required.
Tween Tweens::Value(float from, float to, float duration, std::function<void(float)> set) {
    uint32_t slot = GenericTween<float>("Value", nullptr, Kind::Float, nullptr, std::move(set), duration, false);
    if (slot == tween_detail::NO_SLOT) return {};
    Hot& h = Store::Get().hot(slot);
    h.from[0] = from;
    h.to[0] = to;
    // Marks from[0] as given. Without it the start would have to be read, and this tween has no
    // getter.
    h.hasFrom = true;
    return Handle(slot);
}

// Leaves from[] and hasFrom untouched, because the start comes from `get` when the tween starts,
// not when it is made. The other getter-based factories below do the same.
Tween Tweens::FloatTo(Object* target, std::function<float()> get, std::function<void(float)> set, float to,
                      float duration) {
    uint32_t slot = GenericTween<float>("FloatTo", target, Kind::Float, std::move(get), std::move(set), duration, true);
    if (slot == tween_detail::NO_SLOT) return {};
    Store::Get().hot(slot).to[0] = to;
    return Handle(slot);
}

Tween Tweens::Vector2To(Object* target, std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 to,
                        float duration) {
    uint32_t slot =
        GenericTween<Vector2>("Vector2To", target, Kind::Vector2, std::move(get), std::move(set), duration, true);
    if (slot == tween_detail::NO_SLOT) return {};
    Hot& h = Store::Get().hot(slot);
    h.to[0] = to.x, h.to[1] = to.y;
    return Handle(slot);
}

Tween Tweens::Vector3To(Object* target, std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 to,
                        float duration) {
    uint32_t slot =
        GenericTween<Vector3>("Vector3To", target, Kind::Vector3, std::move(get), std::move(set), duration, true);
    if (slot == tween_detail::NO_SLOT) return {};
    Hot& h = Store::Get().hot(slot);
    h.to[0] = to.x, h.to[1] = to.y, h.to[2] = to.z;
    return Handle(slot);
}

Tween Tweens::ColorTo(Object* target, std::function<Color()> get, std::function<void(Color)> set, Color to,
                      float duration) {
    uint32_t slot = GenericTween<Color>("ColorTo", target, Kind::Color, std::move(get), std::move(set), duration, true);
    if (slot == tween_detail::NO_SLOT) return {};
    Hot& h = Store::Get().hot(slot);
    // Channel order is r, g, b, a, so alpha sits in to[3] here, unlike in AlphaTo.
    h.to[0] = to.r, h.to[1] = to.g, h.to[2] = to.b, h.to[3] = to.a;
    return Handle(slot);
}

// Uses whole-colour callables but a single end number. Kind::Alpha is what makes to[0] mean alpha;
// under Kind::Color the same element is red.
Tween Tweens::AlphaTo(Object* target, std::function<Color()> get, std::function<void(Color)> set, float alpha,
                      float duration) {
    uint32_t slot = GenericTween<Color>("AlphaTo", target, Kind::Alpha, std::move(get), std::move(set), duration, true);
    if (slot == tween_detail::NO_SLOT) return {};
    Store::Get().hot(slot).to[0] = alpha;
    return Handle(slot);
}

// A sequence takes a slot from the same Store as a tween, but starts with zero duration, no target
// and no accessor.
Sequence Tweens::NewSequence() {
    Store& store = Store::Get();
    uint32_t slot = store.Create(Kind::Sequence, 0.0f);
    return Access::MakeSequence(slot, store.hot(slot).serial);
}

int Tweens::Kill(int id, bool complete) {
    Store& store = Store::Get();
    return store.KillMatching([&store, id](uint32_t slot) { return IdIs(store.cold(slot), id); }, complete);
}

// The view is captured without copying its characters, so the caller's text must stay valid for
// the whole call, including any callbacks that completion fires.
int Tweens::Kill(std::string_view id, bool complete) {
    Store& store = Store::Get();
    return store.KillMatching([&store, id](uint32_t slot) { return IdIs(store.cold(slot), id); }, complete);
}

int Tweens::KillTarget(const Object* target, bool complete) {
    // Tweens made without a target hold an empty reference, which would compare equal to null;
    // returning early keeps them from being killed.
    if (!target) return 0;
    Store& store = Store::Get();
    return store.KillMatching([&store, target](uint32_t slot) { return store.cold(slot).target.Get() == target; },
                              complete);
}

int Tweens::KillAll(bool complete) {
    return Store::Get().KillMatching([](uint32_t) { return true; }, complete);
}

void Tweens::ClearCaches() { Store::Get().ClearCaches(); }

// Kills first, so that storage given up by the killed tweens can be freed by the same call.
void Tweens::Clear() {
    KillAll(false);
    ClearCaches();
}

// Both deltas are passed on together, because scaled and real-time tweens advance in the same
// step.
void Tweens::Update() { Update(Time::deltaTime(), Time::unscaledDeltaTime()); }

void Tweens::Update(float deltaTime, float unscaledDeltaTime) { Store::Get().Update(deltaTime, unscaledDeltaTime); }

int Tweens::ActiveCount() { return Store::Get().ActiveCount(); }

int Tweens::PooledCount() { return Store::Get().PooledCount(); }

} // namespace engine
