#pragma once
// Internal to the tweening library: the records of every tween and the playback over them.
// Records live in fixed chunks, so a reference to one stays valid while callbacks create more.
// What every update reads (Hot) is kept apart from what only some updates need (Cold).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

namespace engine {
class Transform;
}

namespace engine::tween_detail {

constexpr uint32_t NO_SLOT = 0xFFFFFFFFu;
// Frame times are float sums: a tween this close to a loop's end counts as there.
constexpr double TIME_EPSILON = 1e-6;

enum class Kind : uint8_t {
    Position, LocalPosition, PositionX, PositionY, LocalPositionX, LocalPositionY,
    Scale, ScaleX, ScaleY, EulerZ, LocalEulerZ,
    Float, Vector2, Vector3, Color, Alpha,
    Sequence,
};

struct Hot {
    uint32_t serial = 0;       // 0 while the slot is free; a handle must carry the same
    uint32_t parent = NO_SLOT; // the sequence a nested tween belongs to
    Kind kind = Kind::Float;
    Ease ease = Ease::Linear;
    LoopType loopType = LoopType::Restart;
    bool started = false;   // start values read
    bool delayDone = false; // the delay has run out (again after a restart)
    bool paused = false;
    bool realTime = false;
    bool relative = false;
    bool useCurve = false;
    bool hasFrom = false;   // the start value was given, not read
    bool targetLost = false;
    bool recyclable = true;
    bool ending = false;      // being killed with completion (its callbacks may call Kill again)
    bool hasOnUpdate = false; // spares the cold record a visit on every update
    int32_t loops = 1; // -1: endless
    float duration = 0.0f;
    double inverseDuration = 0.0; // set when the tween starts
    float delay = 0.0f;
    double delayElapsed = 0.0;
    // Root: seconds played after the delay.
    // Nested: the local time applied last (-1: not reached yet).
    double elapsed = 0.0;
    float from[4]{};
    float to[4]{};
    detail::LifeToken* life = nullptr; // the target's token (kept alive by Cold::target); null: no target
    Transform* transform = nullptr;
};

template <class T>
struct Accessor {
    std::function<T()> get;
    std::function<void(T)> set;
};
using AnyAccessor = std::variant<std::monostate, Accessor<float>, Accessor<engine::Vector2>,
                                 Accessor<engine::Vector3>, Accessor<engine::Color>>;

enum class IdKind : uint8_t { None, Int, Text };

struct SeqItem {
    double start = 0.0;
    double span = 0.0;        // the tween's delay plus all its loops; 0 for a callback
    uint32_t slot = NO_SLOT;  // NO_SLOT: a callback
    std::function<void()> callback;
};

struct Cold {
    Ref<Object> target;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;
    AnyAccessor access;
    AnimationCurve curve;
    IdKind idKind = IdKind::None;
    int intId = 0;
    std::string textId;
    std::vector<SeqItem> items; // sorted by start time when the sequence starts
    double lastStart = 0.0;     // where Join puts the next item
    double seqTime = -1.0;      // playhead applied last; -1: before the start
    int64_t seqLeg = 0;         // loop being played
};

template <class T>
class Chunked {
public:
    static constexpr uint32_t CHUNK = 256;
    T& operator[](uint32_t i) { return chunks_[i / CHUNK][i % CHUNK]; }
    uint32_t size() const { return size_; }
    uint32_t Add() {
        if (size_ % CHUNK == 0) chunks_.push_back(std::make_unique<T[]>(CHUNK));
        return size_++;
    }
    void Clear() {
        chunks_.clear();
        size_ = 0;
    }

private:
    std::vector<std::unique_ptr<T[]>> chunks_;
    uint32_t size_ = 0;
};

struct ActiveEntry {
    uint32_t slot;
    uint32_t serial;
};

struct Playhead {
    float fraction = 0.0f; // of the way from the start to the end values, before the ease
    bool done = false;
    int64_t leg = 0;
};

class Store {
public:
    // The one store; notices a runtime reset and hooks into the runtime's frame.
    static Store& Get();

    bool safeMode = true;
    bool recycleByDefault = true;
    LogBehaviour logBehaviour = LogBehaviour::Default;
    Ease defaultEase = Ease::OutQuad;

    Hot& hot(uint32_t slot) { return hot_[slot]; }
    Cold& cold(uint32_t slot) { return cold_[slot]; }
    // The live record a handle names, or null.
    Hot* Find(uint32_t slot, uint32_t serial);
    uint32_t Create(Kind kind, float duration);
    void SetTarget(uint32_t slot, Object* target);
    // Ends a record at once, without callbacks (its nested tweens too).
    void Release(uint32_t slot);
    void ReleaseAll();

    void Warn(std::string_view text) const;
    void Error(std::string_view text) const;
    void Info(std::string_view text) const;

    // Playback (TweenPlayback.cpp).
    void Update(float deltaTime, float unscaledDeltaTime);
    void Kill(uint32_t slot, bool complete);
    void Restart(uint32_t slot);
    bool Add(uint32_t sequence, uint32_t child, double start);
    bool IsPlaying(uint32_t slot);

    template <class Match>
    int KillMatching(Match match, bool complete) {
        int killed = 0;
        size_t count = active_.size(); // tweens made by completion callbacks are not part of this kill
        for (size_t i = 0; i < count; ++i) {
            ActiveEntry e = active_[i];
            Hot* h = Find(e.slot, e.serial);
            if (!h || h->parent != NO_SLOT || !match(e.slot)) continue;
            Kill(e.slot, complete);
            ++killed;
        }
        return killed;
    }
    int ActiveCount();
    int PooledCount() const { return static_cast<int>(free_.size()); }
    void ClearCaches();

private:
    void EnsureHooked();
    void Recycle(uint32_t slot);
    void FlushReleased();

    void Startup(uint32_t slot);
    void ReadValue(uint32_t slot, float out[4]);
    void Apply(uint32_t slot, float eased);
    float EaseAt(uint32_t slot, float fraction);
    bool TargetGone(Hot& h) const { return h.life && !h.life->object; }
    void DropLost(uint32_t slot);
    bool AdvanceRoot(uint32_t slot, float deltaTime, float unscaledDeltaTime);
    bool AdvanceSequence(uint32_t slot);
    bool Finish(uint32_t slot, bool done);
    bool SeqGoto(uint32_t slot, double to, bool fire);
    void GotoChild(SeqItem& item, double local, bool fire);

    Chunked<Hot> hot_;
    Chunked<Cold> cold_;
    std::vector<uint32_t> free_;
    std::vector<uint32_t> released_; // ended during an update; recycled when it is over
    std::vector<ActiveEntry> active_; // root tweens (stale entries are dropped by the next update)
    uint32_t nextSerial_ = 1;
    bool updating_ = false;
    std::weak_ptr<void> hookAlive_; // expires when a runtime reset clears the frame hooks
    bool hooked_ = false;
};

// Opens handles for the library's own files.
struct Access {
    static Tween MakeTween(uint32_t slot, uint32_t serial) { return Tween(slot, serial); }
    static Sequence MakeSequence(uint32_t slot, uint32_t serial) { return Sequence(slot, serial); }
    static uint32_t Slot(const HandleCore& h) { return h.slot_; }
    static uint32_t Serial(const HandleCore& h) { return h.serial_; }
};


} // namespace engine::tween_detail
