/*
 * Hands out, finds and recycles the slots that hold tween records, and ties updates to the
 * runtime's frame. Create takes a free slot or adds one, gives it a new serial and lists it in
 * active_. Release zeroes the serial at once, which makes handles inert, but during an update the
 * slot waits in released_ until FlushReleased passes it to Recycle. hot_ and cold_ grow together,
 * so one slot number indexes both.
 */
#include "engine/tween/TweenStore.h"

#include <string>

#include "engine/log/Debug.h"
#include "engine/object/Runtime.h"

namespace engine::tween_detail {

Store& Store::Get() {
    static Store store;
    store.EnsureHooked();
    return store;
}

void Store::EnsureHooked() {
    if (!hookAlive_.expired()) return;
    if (hooked_) {
        // The runtime was reset: a fresh platform has no tweens.
        if (!active_.empty()) Info("Tweens: the runtime was reset; running tweens dropped");
        ReleaseAll();
    }
    // The hook's lambda holds the only lasting reference; once the hook is destroyed, hookAlive_
    // expires and the next Get hooks in again.
    auto alive = std::make_shared<char>();
    hookAlive_ = alive;
    hooked_ = true;
    Runtime::AddHook(FrameStage::AfterUpdate, [alive] { Tweens::Update(); });
}

Hot* Store::Find(uint32_t slot, uint32_t serial) {
    // Free slots carry serial 0, so without this test an empty handle would match one. The range
    // test covers handles kept across ClearCaches.
    if (serial == 0 || slot >= hot_.size()) return nullptr;
    Hot& h = hot_[slot];
    return h.serial == serial ? &h : nullptr;
}

uint32_t Store::Create(Kind kind, float duration) {
    uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = hot_.Add();
        cold_.Add();
    }
    Hot& h = hot_[slot];
    h = Hot{};
    h.serial = nextSerial_++;
    if (nextSerial_ == 0) nextSerial_ = 1; // 0 marks a free slot
    h.kind = kind;
    h.duration = duration > 0.0f ? duration : 0.0f;
    // A sequence starts linear so that defaultEase does not bend its clock on top of its
    // children's eases.
    h.ease = kind == Kind::Sequence ? Ease::Linear : defaultEase;
    h.recyclable = recycleByDefault;
    active_.push_back({slot, h.serial});
    return slot;
}

void Store::SetTarget(uint32_t slot, Object* target) {
    cold_[slot].target = target;
    hot_[slot].life = target ? target->LifeToken().get() : nullptr;
}

void Store::Release(uint32_t slot) {
    Hot& h = hot_[slot];
    if (h.serial == 0) return;
    // Zeroed before anything else, so a repeated Release of this record returns early.
    h.serial = 0;
    if (h.kind == Kind::Sequence)
        for (SeqItem& item : cold_[slot].items)
            if (item.slot != NO_SLOT) Release(item.slot);
    if (updating_)
        released_.push_back(slot); // its callbacks may be running: recycle once the update is over
    else
        Recycle(slot);
}

void Store::Recycle(uint32_t slot) {
    Hot& h = hot_[slot];
    Cold& c = cold_[slot];
    if (h.recyclable) {
        // Keep the buffers (sequence items, curve keys, id text) for the next tween in this slot.
        c.target = nullptr;
        c.onComplete = nullptr;
        c.onUpdate = nullptr;
        c.access = std::monostate{};
        c.idKind = IdKind::None;
        c.textId.clear();
        c.items.clear();
    } else {
        c = Cold{};
    }
    // Also clears useCurve, so a curve left in a recycled cold record is not read.
    h = Hot{};
    free_.push_back(slot);
}

void Store::FlushReleased() {
    // Recycling may destroy callables whose destructors release more; take the list first.
    while (!released_.empty()) {
        uint32_t slot = released_.back();
        released_.pop_back();
        Recycle(slot);
    }
}

void Store::ReleaseAll() {
    for (const ActiveEntry& e : active_)
        if (Hot* h = Find(e.slot, e.serial); h && h->parent == NO_SLOT) Release(e.slot);
    active_.clear();
}

int Store::ActiveCount() {
    int count = 0;
    for (const ActiveEntry& e : active_)
        if (Hot* h = Find(e.slot, e.serial); h && h->parent == NO_SLOT) ++count;
    return count;
}

void Store::ClearCaches() {
    // An update still holds references into the chunks, so they are dropped only outside one.
    if (ActiveCount() == 0 && !updating_) {
        // Nothing live: drop all storage. Serials keep counting up, so old handles stay inert.
        active_.clear();
        free_.clear();
        released_.clear();
        hot_.Clear();
        cold_.Clear();
    } else {
        for (uint32_t slot : free_) cold_[slot] = Cold{};
    }
    free_.shrink_to_fit();
    Info("Tweens: caches cleared");
}

void Store::Warn(std::string_view text) const {
    if (logBehaviour != LogBehaviour::ErrorsOnly) Debug::LogWarning(text);
}

void Store::Error(std::string_view text) const { Debug::LogError(text); }

void Store::Info(std::string_view text) const {
    if (logBehaviour == LogBehaviour::Verbose) Debug::Log(text);
}

} // namespace engine::tween_detail
