#pragma once
// Scene objects kept for reuse, per template. Taking reuses the first inactive copy of that
// template (a copy destroyed meanwhile is skipped) or copies the template; returning deactivates
// the copy and parks it under the pool's own object. An object that came from no pool is
// destroyed when returned; one already back in its pool is left alone, so a second return of the
// same copy can't hand it out twice. The pool's object lives in the scene: a scene load empties
// every pool.
#include "engine/object/GameObject.h"

namespace Nalvo2 {

class ScenePool {
public:
    // Makes the pool of `prefab` and tops it up to `initialSize` sleeping copies (their Awake waits
    // until they are taken).
    static void CreatePool(engine::GameObject* prefab, int initialSize = 0);
    static bool HasPool(const engine::GameObject* prefab);
    // Under `parent` (or as a scene root), local position zero, no local rotation, active.
    // A template without a pool still gives a copy, which is then not kept on return.
    static engine::GameObject* Spawn(engine::GameObject* prefab, engine::Transform* parent = nullptr);
    static void Recycle(engine::GameObject* object);

    // Copies waiting in the pool of `prefab`, and copies of it that are out.
    static int CountPooled(const engine::GameObject* prefab);
    static int CountSpawned(const engine::GameObject* prefab);
    // Whether `object` is waiting in a pool.
    static bool IsPooled(const engine::GameObject* object);
};

} // namespace Nalvo2
