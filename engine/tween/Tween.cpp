/*
 * Implements the tween and sequence handles, which hold just a slot and a serial and reach the
 * real record through the Store. Each operation first checks that the pair still finds a record,
 * so calls on a finished tween do nothing, and the option setters also warn. Timing and flags sit
 * in the Hot record; callbacks, ids, curves and sequence items sit in the Cold one. A sequence is
 * built by placing items on its timeline, with duration as its current end and lastStart as the
 * place where Join puts the next tween. Building stops once the sequence has started.
 */
#include "engine/tween/Tween.h"

#include <limits>

#include "engine/tween/TweenStore.h"

namespace engine {
namespace tween_detail {

namespace {

// The live record behind a handle; a warning when a setter meets an inert handle.
Hot* Live(uint32_t slot, uint32_t serial, bool warnWhenInert = false) {
    Store& store = Store::Get();
    Hot* h = store.Find(slot, serial);
    // Serial 0 is left out, so a handle carrying it stays silent.
    if (!h && warnWhenInert && serial != 0) store.Warn("Tweens: this tween is no longer active");
    return h;
}

// Options that shape a tween's timeline cannot change once a sequence holds it.
Hot* Shapeable(uint32_t slot, uint32_t serial) {
    // Null means either inert or owned by a sequence; both cases have already warned, so callers
    // just skip their change.
    Hot* h = Live(slot, serial, true);
    if (h && h->parent != NO_SLOT) {
        Store::Get().Warn("Tweens: set delay and loops before adding a tween to a sequence");
        return nullptr;
    }
    return h;
}

} // namespace

bool HandleCore::IsActive() const { return Live(slot_, serial_) != nullptr; }

// The store's call takes only the slot, so the serial has to be checked here first.
bool HandleCore::IsPlaying() const { return Live(slot_, serial_) && Store::Get().IsPlaying(slot_); }

void HandleCore::Kill(bool complete) const {
    if (Live(slot_, serial_)) Store::Get().Kill(slot_, complete);
}

namespace {
// A tween inside a sequence follows the sequence's clock: pause and play the sequence instead.
void SetPaused(uint32_t slot, uint32_t serial, bool paused) {
    // Unlike the option setters, pausing or playing an inert tween gives no warning.
    Hot* h = Live(slot, serial);
    if (!h) return;
    if (h->parent != NO_SLOT) {
        Store::Get().Warn("Tweens: a tween inside a sequence cannot be paused or played on its own");
        return;
    }
    h->paused = paused;
}
} // namespace

void HandleCore::Pause() const { SetPaused(slot_, serial_, true); }

void HandleCore::Play() const { SetPaused(slot_, serial_, false); }

void HandleCore::Restart() const {
    if (Live(slot_, serial_)) Store::Get().Restart(slot_);
}

float HandleCore::Duration(bool includeLoops) const {
    Hot* h = Live(slot_, serial_);
    if (!h) return 0.0f;
    if (!includeLoops) return h->duration;
    // Negative loops mean endless, so the total is infinite unless one loop takes no time. The
    // delay is not counted: 0.5 seconds with 4 loops gives 2.
    if (h->loops < 0) return h->duration > 0.0f ? std::numeric_limits<float>::infinity() : 0.0f;
    return static_cast<float>(static_cast<double>(h->duration) * h->loops);
}

void HandleCore::ApplyEase(Ease ease) const {
    if (Hot* h = Live(slot_, serial_, true)) {
        // Unset is resolved now, so a later change of defaultEase does not reach this tween.
        // Sequences take Linear instead of the store's default.
        if (ease == Ease::Unset) ease = h->kind == Kind::Sequence ? Ease::Linear : Store::Get().defaultEase;
        h->ease = ease;
        // The last call wins: this switches off a curve set earlier, and ApplyCurve switches it on
        // again.
        h->useCurve = false;
    }
}

void HandleCore::ApplyCurve(const AnimationCurve& curve) const {
    if (Hot* h = Live(slot_, serial_, true)) {
        Store::Get().cold(slot_).curve = curve;
        h->useCurve = true;
    }
}

void HandleCore::ApplyDelay(float seconds) const {
    if (Hot* h = Shapeable(slot_, serial_)) {
        if (h->delayDone) {
            Store::Get().Warn("Tweens: a delay set after the tween started has no effect");
            return;
        }
        // Negative and NaN delays become 0.
        h->delay = seconds > 0.0f ? seconds : 0.0f;
    }
}

void HandleCore::ApplyLoops(int loops, LoopType type) const {
    if (Hot* h = Shapeable(slot_, serial_)) {
        // Any negative count is stored as -1 and 0 as a single loop, so the stored value is never
        // 0: -5 becomes -1, 0 becomes 1, 3 stays 3.
        h->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        h->loopType = type;
    }
}

void HandleCore::ApplyRealTime(bool realTime) const {
    if (Hot* h = Live(slot_, serial_, true)) h->realTime = realTime;
}

void HandleCore::ApplyId(int id) const {
    if (Live(slot_, serial_, true)) {
        Cold& c = Store::Get().cold(slot_);
        // idKind says which id field counts; the other may still hold an earlier value.
        c.idKind = IdKind::Int;
        c.intId = id;
    }
}

void HandleCore::ApplyId(std::string_view id) const {
    if (Live(slot_, serial_, true)) {
        Cold& c = Store::Get().cold(slot_);
        c.idKind = IdKind::Text;
        c.textId.assign(id);
    }
}

void HandleCore::ApplyRecyclable(bool recyclable) const {
    if (Hot* h = Live(slot_, serial_, true)) h->recyclable = recyclable;
}

void HandleCore::ApplyRelative(bool relative) const {
    Hot* h = Live(slot_, serial_, true);
    if (!h) return;
    // Refused for a started tween, for a sequence and for a tween with hasFrom set.
    if (h->started || h->kind == Kind::Sequence || h->hasFrom) {
        Store::Get().Warn("Tweens: relative applies to a target tween before it starts");
        return;
    }
    h->relative = relative;
}

void HandleCore::ApplyOnComplete(std::function<void()> callback) const {
    if (Live(slot_, serial_, true)) Store::Get().cold(slot_).onComplete = std::move(callback);
}

void HandleCore::ApplyOnUpdate(std::function<void()> callback) const {
    if (Hot* h = Live(slot_, serial_, true)) {
        // Must be read before the move below empties the callback. Passing an empty function
        // clears the flag.
        h->hasOnUpdate = static_cast<bool>(callback);
        Store::Get().cold(slot_).onUpdate = std::move(callback);
    }
}

} // namespace tween_detail

using tween_detail::Access;
using tween_detail::Hot;
using tween_detail::Live;
using tween_detail::NO_SLOT;
using tween_detail::SeqItem;
using tween_detail::Store;

namespace {

// The sequence's record when it can still take items, else null (with a warning).
Hot* Open(uint32_t slot, uint32_t serial) {
    // Both adding helpers and the interval methods go through this check, so the timeline stays
    // fixed after the start.
    Hot* h = Live(slot, serial, true);
    if (h && h->started) {
        Store::Get().Warn("Tweens: a sequence that has started takes no more tweens");
        return nullptr;
    }
    return h;
}

void AddTween(uint32_t seqSlot, uint32_t seqSerial, Tween tween, double start, bool startIsEnd) {
    if (!Open(seqSlot, seqSerial)) return;
    Store& store = Store::Get();
    uint32_t child = Access::Slot(tween);
    // Checked before anything is placed, so a refused tween leaves the sequence as it was.
    if (!store.Find(child, Access::Serial(tween))) {
        store.Warn("Tweens: an inactive tween cannot be added to a sequence");
        return;
    }
    // Replaces the start passed in: with a duration of 2, an appended tween starts at 2.
    if (startIsEnd) start = store.hot(seqSlot).duration;
    store.Add(seqSlot, child, start);
}

void AddCallback(uint32_t seqSlot, uint32_t seqSerial, std::function<void()> callback, double at, bool atEnd) {
    Hot* s = Open(seqSlot, seqSerial);
    if (!s) return;
    Store& store = Store::Get();
    if (atEnd) at = s->duration;
    if (at < 0.0) at = 0.0;
    auto& c = store.cold(seqSlot);
    // An item with NO_SLOT and no length is a bare callback.
    c.items.push_back(SeqItem{at, 0.0, NO_SLOT, std::move(callback)});
    // A following Join starts its tween at the callback's time.
    c.lastStart = at;
    // A callback past the end lengthens the sequence: at 3 in a sequence of 2 seconds, the
    // duration becomes 3.
    if (at > s->duration) s->duration = static_cast<float>(at);
}

} // namespace

// The handle is returned even when the tween was refused, so a chain of calls can go on.
Sequence Sequence::Append(Tween tween) const {
    AddTween(slot_, serial_, tween, 0.0, true);
    return *this;
}

Sequence Sequence::Join(Tween tween) const {
    // lastStart lives in the slot's record, so the handle must be found live before it is read.
    if (Live(slot_, serial_)) AddTween(slot_, serial_, tween, Store::Get().cold(slot_).lastStart, false);
    return *this;
}

Sequence Sequence::Insert(float atTime, Tween tween) const {
    // Negative and NaN times place the tween at 0.
    AddTween(slot_, serial_, tween, atTime > 0.0f ? atTime : 0.0f, false);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (Hot* s = Open(slot_, serial_)) {
        // Taken before the duration grows, so a Join after the interval starts together with it.
        // From a duration of 2, an interval of 1 leaves lastStart at 2 and the end at 3.
        Store::Get().cold(slot_).lastStart = s->duration;
        if (seconds > 0.0f) s->duration += seconds;
    }
    return *this;
}

Sequence Sequence::PrependInterval(float seconds) const {
    Hot* s = Open(slot_, serial_);
    if (!s || !(seconds > 0.0f)) return *this;
    auto& c = Store::Get().cold(slot_);
    // Items, lastStart and duration must move by the same amount to keep their spacing. Starts 0
    // and 2 with duration 3 become 1 and 3 with duration 4 for an interval of 1.
    for (SeqItem& item : c.items) item.start += seconds;
    c.lastStart += seconds;
    s->duration += seconds;
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    // The 0.0 is ignored, because the last argument asks for the current end.
    AddCallback(slot_, serial_, std::move(callback), 0.0, true);
    return *this;
}

Sequence Sequence::InsertCallback(float atTime, std::function<void()> callback) const {
    AddCallback(slot_, serial_, std::move(callback), atTime, false);
    return *this;
}

} // namespace engine
