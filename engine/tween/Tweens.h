#pragma once
// The tweening library: creates tweens over transforms and over any value reached through a getter
// and a setter, and manages every running tween. The runtime advances all tweens once per frame,
// after the components' updates: scaled ones by Time::deltaTime(), real-time ones by
// Time::unscaledDeltaTime(). A tween reads its start value when it starts (after its delay) and is
// removed when it finishes (it never lingers at its end).
//
// Ending a tween early (Kill with complete, by handle, id, target or all):
//   - it jumps to its end values and fires OnUpdate, then OnComplete, once;
//   - with yoyo loops an even loop count ends at the start values, an odd one at the end values;
//   - endless loops (of either type) end at the end values, the end of a forward loop;
//   - a sequence jumps every tween in it to that point; the callbacks and OnComplete/OnUpdate of the
//     tweens inside it are not fired by the jump, only the sequence's own.
// Without complete, a tween stops where it is and fires nothing.
//
// Targets: a tween made for a target (a transform, or the object given to the generic tweens) is
// dropped as soon as the target is destroyed: silently in safe mode, with an error line otherwise;
// no callback fires. Inside a sequence only that tween stops; the sequence plays on.
#include <functional>
#include <string_view>

#include "engine/math/Vector.h"
#include "engine/object/Object.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

enum class LogBehaviour {
    Default,    // warnings (misuse of a handle, refused additions) and errors
    Verbose,    // also information lines (caches cleared, tweens dropped by a reset)
    ErrorsOnly, // errors only
};

class Tweens {
public:
    // Sets the defaults and hooks the library into the runtime's frame (also done by the first
    // tween made). A Runtime::Reset is noticed at the next call here: the tweens of the old run are
    // dropped without callbacks and the library hooks into the new runtime.
    static void Init(bool recycleAllByDefault = true, bool useSafeMode = true,
                     LogBehaviour logBehaviour = LogBehaviour::ErrorsOnly);
    static void SetSafeMode(bool on);
    static bool safeMode();
    static void SetLogBehaviour(LogBehaviour behaviour);
    static void SetRecycleAllByDefault(bool recycle);
    // The ease of tweens that set none (OutQuad unless changed); sequences default to Linear.
    static void SetDefaultEase(Ease ease);
    static Ease defaultEase();

    // Transform tweens. Positions in world or local space; single-axis moves keep the other axes as
    // they are at each update. Scales are local. Rotations are about z in degrees and take the
    // shorter way round to the given angle; with SetRelative the angle is a turn by that many
    // degrees, however large. A null transform gives an inert handle and an error line.
    static Tween Move(Transform* target, Vector3 to, float duration);
    static Tween MoveLocal(Transform* target, Vector3 to, float duration);
    static Tween MoveX(Transform* target, float x, float duration);
    static Tween MoveY(Transform* target, float y, float duration);
    static Tween MoveLocalX(Transform* target, float x, float duration);
    static Tween MoveLocalY(Transform* target, float y, float duration);
    static Tween Scale(Transform* target, Vector3 to, float duration);
    static Tween Scale(Transform* target, float uniform, float duration);
    static Tween ScaleX(Transform* target, float x, float duration);
    static Tween ScaleY(Transform* target, float y, float duration);
    static Tween Rotate(Transform* target, float eulerZ, float duration);
    static Tween RotateLocal(Transform* target, float localEulerZ, float duration);

    // A value from `from` to `to`, handed to `set` at each update; no target.
    static Tween Value(float from, float to, float duration, std::function<void(float)> set);
    // Generic tweens over a target object (null for none): the start value is read with `get` when the
    // tween starts, each value is written with `set`. Missing callables give an inert handle and an
    // error line. AlphaTo changes only the alpha of the colour `get` reads at each update.
    static Tween FloatTo(Object* target, std::function<float()> get, std::function<void(float)> set, float to,
                         float duration);
    static Tween Vector2To(Object* target, std::function<Vector2()> get, std::function<void(Vector2)> set,
                           Vector2 to, float duration);
    static Tween Vector3To(Object* target, std::function<Vector3()> get, std::function<void(Vector3)> set,
                           Vector3 to, float duration);
    static Tween ColorTo(Object* target, std::function<Color()> get, std::function<void(Color)> set, Color to,
                         float duration);
    static Tween AlphaTo(Object* target, std::function<Color()> get, std::function<void(Color)> set, float alpha,
                         float duration);

    static Sequence NewSequence();

    // Each kills the running tweens (not those inside sequences) that match and returns how many.
    static int Kill(int id, bool complete = false);
    static int Kill(std::string_view id, bool complete = false);
    // Tweens made for exactly this object (for a transform tween, the transform).
    static int KillTarget(const Object* target, bool complete = false);
    static int KillAll(bool complete = false);

    // Frees the storage kept for reuse by finished tweens.
    static void ClearCaches();
    // Kills every tween without completion and frees the caches; the settings stay.
    static void Clear();

    // One step of every running tween; the runtime's frame calls the first form.
    static void Update();
    static void Update(float deltaTime, float unscaledDeltaTime);

    // Running tweens, sequences counted once with their contents excluded.
    static int ActiveCount();
    // Finished tweens whose storage waits for reuse.
    static int PooledCount();
};

} // namespace engine
