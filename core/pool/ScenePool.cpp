/*
 * Lends out copies of template objects and takes them back for reuse. Copies move between two
 * records in one static PoolState: a pool's queue together with the `ready` id set while they
 * sleep, and the `spawned` map while they are out. Spawn moves a copy from the first to the
 * second, and Recycle uses the second to find the way back. For a template without CreatePool,
 * Spawn still makes a copy but keeps no record, so Recycle destroys it. Pools are keyed by
 * instance id, so each belongs to one particular template object.
 */
#include "core/pool/ScenePool.h"

#include <deque>
#include <unordered_map>
#include <unordered_set>

#include "engine/log/Debug.h"
#include "engine/object/Instantiate.h"
#include "engine/object/Ref.h"
#include "engine/object/World.h"

namespace Nalvo2 {
namespace {

using engine::GameObject;
using engine::Ref;

struct Pool {
    std::deque<Ref<GameObject>> ready;
};

struct Spawned {
    Ref<GameObject> object;
    int prefabId;
};

struct PoolState {
    bool rootMade = false;
    Ref<GameObject> root;
    std::unordered_map<int, Pool> pools;        // by template instance id
    std::unordered_map<int, Spawned> spawned;   // by copy instance id
    std::unordered_set<int> ready;              // ids of copies waiting in a pool
    size_t pruneAt = 256;
};

// The pools die with the pool's object (a scene load, a test's reset): start afresh then.
PoolState& State() {
    static PoolState state;
    // rootMade tells a root that was lost from one never made: both read as an empty Ref, but only
    // the first calls for a reset. Copies still out at that time lose their record, so Recycle
    // destroys them.
    if (state.rootMade && !state.root) state = PoolState{};
    return state;
}

engine::Transform* Root(PoolState& s) {
    if (!s.root) {
        s.root = Ref<GameObject>(GameObject::Create("ObjectPool"));
        s.rootMade = true;
    }
    return s.root->transform();
}

// Copies destroyed while out leave entries behind; drop them now and then.
void PruneSpawned(PoolState& s) {
    if (s.spawned.size() < s.pruneAt) return;
    std::erase_if(s.spawned, [](const auto& entry) { return !entry.second.object; });
    // With 200 copies left alive the next sweep waits for 400 entries, with 50 for 256, so the
    // full scan isn't repeated on every spawn while many copies are out.
    s.pruneAt = std::max<size_t>(256, s.spawned.size() * 2);
}

GameObject* SleepingCopy(GameObject* prefab, engine::Transform* under) {
    engine::World& world = engine::World::Current();
    // The copy is switched off inside the build bracket, so its Awake does not run before Spawn
    // activates it.
    world.BeginBuild();
    GameObject* copy = engine::Instantiate(prefab, under);
    copy->SetActive(false);
    world.EndBuild();
    return copy;
}

} // namespace

void ScenePool::CreatePool(GameObject* prefab, int initialSize) {
    if (!prefab) {
        engine::Debug::LogError("ScenePool: no template to make a pool for");
        return;
    }
    PoolState& s = State();
    engine::Transform* root = Root(s);
    Pool& pool = s.pools[prefab->GetInstanceID()];
    // Copies that are out do not count: with 2 live ones waiting and an initialSize of 5, three
    // more are made. A pool that holds more is not cut down.
    int alive = 0;
    for (const auto& r : pool.ready)
        if (r) ++alive;
    for (; alive < initialSize; ++alive) {
        GameObject* copy = SleepingCopy(prefab, root);
        pool.ready.emplace_back(copy);
        s.ready.insert(copy->GetInstanceID());
    }
}

bool ScenePool::HasPool(const GameObject* prefab) {
    return prefab && State().pools.count(prefab->GetInstanceID()) > 0;
}

GameObject* ScenePool::Spawn(GameObject* prefab, engine::Transform* parent) {
    if (!prefab) {
        engine::Debug::LogError("ScenePool: no template to take a copy of");
        return nullptr;
    }
    PoolState& s = State();
    auto it = s.pools.find(prefab->GetInstanceID());
    Pool* pool = it == s.pools.end() ? nullptr : &it->second;

    GameObject* object = nullptr;
    while (pool && !pool->ready.empty() && !object) {
        Ref<GameObject> next = pool->ready.front();
        pool->ready.pop_front();
        if (!next) continue;
        s.ready.erase(next->GetInstanceID());
        object = next.Get();
        // Parented while still inactive, so code that runs on waking already sees the new parent.
        object->transform()->SetParent(parent, false);
    }
    if (!object) {
        object = SleepingCopy(prefab, parent); // placed first, woken below
        if (!object) return nullptr;
    }
    engine::Transform* t = object->transform();
    t->SetLocalPosition(engine::Vector3::zero());
    t->SetLocalEulerZ(0.0f);
    // Taken before waking, since the raw pointer cannot tell whether the object survived its own
    // activation.
    Ref<GameObject> ref(object);
    object->SetActive(true);
    if (!ref) return nullptr; // it destroyed itself on waking
    if (pool) {
        PruneSpawned(s);
        s.spawned[object->GetInstanceID()] = {ref, prefab->GetInstanceID()};
    }
    return object;
}

void ScenePool::Recycle(GameObject* object) {
    if (!object) return;
    PoolState& s = State();
    const int id = object->GetInstanceID();
    if (s.ready.count(id)) return; // already back: a second return changes nothing
    auto it = s.spawned.find(id);
    if (it == s.spawned.end()) {
        engine::Destroy(object);
        return;
    }
    // Copied out first, since erasing the entry invalidates the iterator.
    const int prefabId = it->second.prefabId;
    s.spawned.erase(it);
    auto pool = s.pools.find(prefabId);
    if (pool == s.pools.end()) {
        engine::Destroy(object);
        return;
    }
    object->SetActive(false);
    object->transform()->SetParent(Root(s), false);
    pool->second.ready.emplace_back(object);
    s.ready.insert(id);
}

int ScenePool::CountPooled(const GameObject* prefab) {
    if (!prefab) return 0;
    PoolState& s = State();
    auto it = s.pools.find(prefab->GetInstanceID());
    if (it == s.pools.end()) return 0;
    int n = 0;
    for (const auto& r : it->second.ready)
        if (r) ++n;
    return n;
}

int ScenePool::CountSpawned(const GameObject* prefab) {
    if (!prefab) return 0;
    int n = 0;
    // Entries of copies destroyed while out may remain until a later prune, so the object is
    // tested too.
    for (const auto& [id, entry] : State().spawned)
        if (entry.prefabId == prefab->GetInstanceID() && entry.object) ++n;
    return n;
}

bool ScenePool::IsPooled(const GameObject* object) {
    return object && State().ready.count(object->GetInstanceID()) > 0;
}

} // namespace Nalvo2
