// How tweens advance: playheads over loops, start values, applying values, sequences and kills.
#include <algorithm>
#include <cmath>

#include "engine/object/Transform.h"
#include "engine/tween/TweenStore.h"

namespace engine::tween_detail {
namespace {

bool IsRotation(Kind k) { return k == Kind::EulerZ || k == Kind::LocalEulerZ; }

// The signed turn in (-180, 180] that takes `from` to `to`.
float ShortestTurn(float from, float to) {
    // fmod gives a value in (-360, 360), so one correction is enough. From 350 to 10: d = -340,
    // and adding 360 gives 20, the short way through 0. A half turn comes out as +180 in both
    // directions.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}

int Components(Kind k) {
    switch (k) {
    case Kind::Position:
    case Kind::LocalPosition:
    case Kind::Scale:
    case Kind::Vector3: return 3;
    case Kind::Vector2: return 2;
    case Kind::Color: return 4;
    default: return 1;
    }
}

// Items in start order; ties keep the order they were added in. Insertion sort: no allocation.
void SortByStart(std::vector<SeqItem>& items) {
    for (size_t i = 1; i < items.size(); ++i)
        for (size_t j = i; j > 0 && items[j].start < items[j - 1].start; --j) std::swap(items[j], items[j - 1]);
}

// Turns seconds played into a loop number (leg) and a fraction of that loop. Needs Startup to have
// set inverseDuration. Endless loops of 2 seconds at time 5: loops = 2.5, so leg 2 and fraction
// 0.5.
Playhead Locate(const Hot& h, double time) {
    Playhead p;
    double d = h.duration;
    if (!(d > 0.0)) {
        // Nothing to play: a zero-length tween ends on its first update, whatever its loops.
        p.leg = h.loops > 0 ? h.loops - 1 : 0;
        p.fraction = 1.0f;
        p.done = true;
    } else if (h.loops > 0 && time + TIME_EPSILON >= d * h.loops) {
        // Pinned to the last leg: plain division would give leg = loops with fraction 0, which for
        // Restart shows the start value instead of the end.
        p.leg = h.loops - 1;
        p.fraction = 1.0f;
        p.done = true;
    } else {
        // No division: this runs for every tween every frame.
        double loops = time * h.inverseDuration;
        p.leg = static_cast<int64_t>(loops); // time >= 0, so this is the floor
        // With d = 1 and time = 0.9999995, leg moves from 0 to 1 and the clamp below lifts the
        // slightly negative fraction to 0.
        if (static_cast<double>(p.leg + 1) * d - time <= TIME_EPSILON) ++p.leg;
        p.fraction = static_cast<float>(std::clamp(loops - static_cast<double>(p.leg), 0.0, 1.0));
    }
    // Odd Yoyo legs run backwards: a finished two-loop Yoyo has leg 1, so its fraction 1 becomes 0
    // and it ends at its start value.
    if (h.loopType == LoopType::Yoyo && (p.leg & 1)) p.fraction = 1.0f - p.fraction;
    return p;
}

// Where a tween killed with completion lands, whatever time it has played. Endless loops have no
// last leg, so they count as one forward leg and end at fraction 1.
Playhead FinalPlayhead(const Hot& h) {
    Playhead p;
    p.done = true;
    p.fraction = 1.0f;
    if (h.loops > 0) {
        p.leg = h.loops - 1;
        if (h.loopType == LoopType::Yoyo && (p.leg & 1)) p.fraction = 0.0f;
    }
    return p;
}

} // namespace

// Writes only the components the kind uses and leaves the rest of out alone. std::get throws if
// access holds another type, so kind and accessor must be set as a pair.
void Store::ReadValue(uint32_t slot, float out[4]) {
    Hot& h = hot(slot);
    Transform* t = h.transform;
    auto put = [out](Vector3 v) { out[0] = v.x, out[1] = v.y, out[2] = v.z; };
    switch (h.kind) {
    case Kind::Position: put(t->position()); break;
    case Kind::LocalPosition: put(t->localPosition()); break;
    case Kind::PositionX: out[0] = t->position().x; break;
    case Kind::PositionY: out[0] = t->position().y; break;
    case Kind::LocalPositionX: out[0] = t->localPosition().x; break;
    case Kind::LocalPositionY: out[0] = t->localPosition().y; break;
    case Kind::Scale: put(t->localScale()); break;
    case Kind::ScaleX: out[0] = t->localScale().x; break;
    case Kind::ScaleY: out[0] = t->localScale().y; break;
    case Kind::EulerZ: out[0] = t->eulerZ(); break;
    case Kind::LocalEulerZ: out[0] = t->localEulerZ(); break;
    case Kind::Float: out[0] = std::get<Accessor<float>>(cold(slot).access).get(); break;
    case Kind::Vector2: {
        engine::Vector2 v = std::get<Accessor<engine::Vector2>>(cold(slot).access).get();
        out[0] = v.x, out[1] = v.y;
        break;
    }
    case Kind::Vector3: put(std::get<Accessor<engine::Vector3>>(cold(slot).access).get()); break;
    case Kind::Color: {
        engine::Color c = std::get<Accessor<engine::Color>>(cold(slot).access).get();
        out[0] = c.r, out[1] = c.g, out[2] = c.b, out[3] = c.a;
        break;
    }
    case Kind::Alpha: out[0] = std::get<Accessor<engine::Color>>(cold(slot).access).get().a; break;
    case Kind::Sequence: break;
    }
}

// Runs once in a record's life, since callers check started first and Restart leaves it set: a
// restarted tween reuses the start values read here.
void Store::Startup(uint32_t slot) {
    Hot& h = hot(slot);
    h.started = true;
    h.inverseDuration = h.duration > 0.0f ? 1.0 / h.duration : 0.0; // the duration is fixed from here on
    if (h.kind == Kind::Sequence) {
        Cold& c = cold(slot);
        SortByStart(c.items);
        c.seqTime = -1.0;
        c.seqLeg = 0;
        return;
    }
    if (!h.hasFrom) ReadValue(slot, h.from);
    // Relative comes before the shortest turn: a relative rotation of 720 keeps both full turns,
    // while an absolute one from 350 to 10 becomes 350 to 370.
    if (h.relative) {
        for (int i = 0; i < Components(h.kind); ++i) h.to[i] += h.from[i];
    } else if (IsRotation(h.kind)) {
        h.to[0] = h.from[0] + ShortestTurn(h.from[0], h.to[0]);
    }
}

float Store::EaseAt(uint32_t slot, float fraction) {
    Hot& h = hot(slot);
    if (!h.useCurve) return EvaluateEase(h.ease, fraction);
    const AnimationCurve& curve = cold(slot).curve;
    // With the last key at 2 seconds, fraction 0.5 samples the curve at 1. A curve that ends at 0
    // has no span to stretch, so it gets the raw fraction.
    float end = curve.endTime();
    return curve.Evaluate(end > 0.0f ? fraction * end : fraction);
}

void Store::Apply(uint32_t slot, float e) {
    Hot& h = hot(slot);
    Transform* t = h.transform;
    // e is not clamped, so an ease may overshoot: from 10 to 20, e = 1.1 gives 21.
    auto at = [&h, e](int i) { return h.from[i] + (h.to[i] - h.from[i]) * e; };
    auto vec3 = [&at] { return engine::Vector3{at(0), at(1), at(2)}; };
    switch (h.kind) {
    case Kind::Position: t->SetPosition(vec3()); break;
    case Kind::LocalPosition: t->SetLocalPosition(vec3()); break;
    // Single-axis kinds read the current vector again and replace one component, so tweens on x
    // and y of one transform can run together without undoing each other.
    case Kind::PositionX: {
        engine::Vector3 p = t->position();
        p.x = at(0);
        t->SetPosition(p);
        break;
    }
    case Kind::PositionY: {
        engine::Vector3 p = t->position();
        p.y = at(0);
        t->SetPosition(p);
        break;
    }
    case Kind::LocalPositionX: {
        engine::Vector3 p = t->localPosition();
        p.x = at(0);
        t->SetLocalPosition(p);
        break;
    }
    case Kind::LocalPositionY: {
        engine::Vector3 p = t->localPosition();
        p.y = at(0);
        t->SetLocalPosition(p);
        break;
    }
    case Kind::Scale: t->SetLocalScale(vec3()); break;
    case Kind::ScaleX: {
        engine::Vector3 s = t->localScale();
        s.x = at(0);
        t->SetLocalScale(s);
        break;
    }
    case Kind::ScaleY: {
        engine::Vector3 s = t->localScale();
        s.y = at(0);
        t->SetLocalScale(s);
        break;
    }
    case Kind::EulerZ: t->SetEulerZ(at(0)); break;
    case Kind::LocalEulerZ: t->SetLocalEulerZ(at(0)); break;
    case Kind::Float: std::get<Accessor<float>>(cold(slot).access).set(at(0)); break;
    case Kind::Vector2: std::get<Accessor<engine::Vector2>>(cold(slot).access).set({at(0), at(1)}); break;
    case Kind::Vector3: std::get<Accessor<engine::Vector3>>(cold(slot).access).set(vec3()); break;
    case Kind::Color:
        std::get<Accessor<engine::Color>>(cold(slot).access).set({at(0), at(1), at(2), at(3)});
        break;
    case Kind::Alpha: {
        auto& access = std::get<Accessor<engine::Color>>(cold(slot).access);
        engine::Color c = access.get();
        c.a = at(0);
        access.set(c);
        break;
    }
    case Kind::Sequence: break;
    }
}

// Release runs no callbacks, so OnComplete does not fire for a lost target; safeMode decides only
// whether the loss is reported.
void Store::DropLost(uint32_t slot) {
    if (!safeMode) Error("Tweens: the target of a tween was destroyed; the tween was dropped");
    Release(slot);
}

void Store::Update(float deltaTime, float unscaledDeltaTime) {
    if (updating_) return; // a callback asked for an update inside the update
    updating_ = true;
    size_t count = active_.size(); // tweens made during this update start with the next one
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        // Copied, because a callback that creates a tween can make active_ reallocate.
        ActiveEntry e = active_[i];
        Hot* h = Find(e.slot, e.serial);
        // Create lists nested tweens too; once added to a sequence they leave the list here and
        // advance only through their parent. A reused slot fails the serial check, and its new
        // tween has an entry of its own.
        if (!h || h->parent != NO_SLOT) continue;
        if (AdvanceRoot(e.slot, deltaTime, unscaledDeltaTime)) active_[kept++] = e;
    }
    for (size_t i = count; i < active_.size(); ++i) active_[kept++] = active_[i];
    active_.resize(kept);
    updating_ = false;
    FlushReleased();
}

bool Store::AdvanceRoot(uint32_t slot, float deltaTime, float unscaledDeltaTime) {
    Hot& h = hot(slot);
    if (h.paused) return true;
    if (TargetGone(h)) {
        DropLost(slot);
        return false;
    }
    double dt = h.realTime ? unscaledDeltaTime : deltaTime;
    // A tween without delay passes through here too, so its first update starts it and applies a
    // value even when dt is 0.
    if (!h.delayDone) {
        h.delayElapsed += dt;
        if (h.delayElapsed + TIME_EPSILON < h.delay) return true;
        h.delayDone = true;
        // The part of the frame beyond the delay counts as play time: delay 0.5, 0.4 already
        // waited and a frame of 0.2 leave 0.1.
        dt = std::max(0.0, h.delayElapsed - h.delay);
        if (!h.started) Startup(slot);
    } else if (!(dt > 0.0)) {
        return true; // nothing moves at time scale 0
    }
    h.elapsed += dt;
    if (h.kind == Kind::Sequence) return AdvanceSequence(slot);
    Playhead p = Locate(h, h.elapsed);
    Apply(slot, EaseAt(slot, p.fraction));
    return Finish(slot, p.done);
}

// After a value was applied: OnUpdate, then on completion the record ends before OnComplete runs,
// so the callback sees an inert handle and may start new tweens freely.
bool Store::Finish(uint32_t slot, bool done) {
    // Release sets the serial to 0, so comparing it after the callback tells whether this tween
    // still holds the slot.
    uint32_t serial = hot(slot).serial;
    if (hot(slot).hasOnUpdate && cold(slot).onUpdate) {
        cold(slot).onUpdate();
        if (hot(slot).serial != serial) return false; // killed by its own callback
    }
    if (!done) return true;
    // Moved out first, because outside an update Release clears the cold record at once.
    std::function<void()> onComplete = std::move(cold(slot).onComplete);
    Release(slot);
    if (onComplete) onComplete();
    return false;
}

// Plays a root sequence up to its elapsed time, leg by leg. Restart loops with d = 1, seqLeg 0 and
// elapsed 2.3: to 1, reset, to 1, reset, then to 0.3 under a linear ease.
bool Store::AdvanceSequence(uint32_t slot) {
    Hot& h = hot(slot);
    Cold& c = cold(slot);
    double d = h.duration;
    Playhead p = Locate(h, h.elapsed);
    // Every loop boundary passed since the last update plays out in full, callbacks included.
    while (c.seqLeg < p.leg) {
        bool forward = h.loopType == LoopType::Restart || (c.seqLeg & 1) == 0;
        if (!SeqGoto(slot, forward ? d : 0.0, true)) return false;
        ++c.seqLeg;
        if (h.loopType == LoopType::Restart) {
            SeqGoto(slot, 0.0, false); // back to the start values, in reverse order
            c.seqTime = -1.0;         // so that callbacks at 0 fire again
        }
    }
    // The ease bends the sequence's whole clock, so this time can lie before seqTime; SeqGoto then
    // plays backwards.
    if (!SeqGoto(slot, EaseAt(slot, p.fraction) * d, true)) return false;
    return Finish(slot, p.done);
}

// Moves a sequence's playhead, its children and, with fire, the callbacks it passes; false means
// the sequence ended on the way. Moves with fire begin only in Update, where released records are
// not recycled until the end, so c and item stay valid after a callback.
bool Store::SeqGoto(uint32_t slot, double to, bool fire) {
    uint32_t serial = hot(slot).serial;
    Cold& c = cold(slot);
    double from = c.seqTime;
    if (to == from) return true;
    bool forward = to > from;
    size_t n = c.items.size();
    for (size_t k = 0; k < n; ++k) {
        // Backwards the order is reversed, so when two children drive one target the earlier one
        // writes last.
        SeqItem& item = c.items[forward ? k : n - 1 - k];
        if (item.slot == NO_SLOT) {
            // The time left is excluded and the time reached included, so a turning point fires
            // once: 0 to 1 runs a callback at 1, and going back to 0 skips it but runs one at 0.
            bool crossed = forward ? (from < item.start && item.start <= to) : (to <= item.start && item.start < from);
            if (fire && crossed && item.callback) item.callback();
        } else {
            GotoChild(item, to - item.start, fire);
        }
        if (hot(slot).serial != serial) return false; // a callback killed the sequence
    }
    c.seqTime = to;
    return true;
}

void Store::GotoChild(SeqItem& item, double local, bool fire) {
    Hot& h = hot(item.slot);
    bool reached = h.elapsed >= 0.0;
    // A child not reached yet stays untouched: its start value is read when the playhead arrives,
    // so it continues from where earlier children left the target.
    if (local < 0.0 && !reached) return;
    // A jump past the child still applies its end: span 1 and local 5 give 1. A negative local
    // puts a child already reached back at 0.
    double clamped = std::clamp(local, 0.0, item.span);
    if (reached && clamped == h.elapsed) return;
    if (h.targetLost) return;
    if (TargetGone(h)) {
        // Remembered so that the loss is reported once; the other items play on.
        h.targetLost = true;
        if (!safeMode) Error("Tweens: the target of a tween in a sequence was destroyed; that tween stops");
        return;
    }
    if (!h.started) Startup(item.slot);
    double previous = h.elapsed;
    h.elapsed = clamped;
    if (h.kind == Kind::Sequence) {
        // A nested sequence: its own playhead over its loops, callbacks inside included.
        Cold& c = cold(item.slot);
        Playhead p = Locate(h, std::max(0.0, clamped - h.delay));
        double d = h.duration;
        // The same stepping as in AdvanceSequence, but fire is passed on, so a silent move of the
        // outer sequence stays silent inside.
        while (c.seqLeg < p.leg) {
            bool forward = h.loopType == LoopType::Restart || (c.seqLeg & 1) == 0;
            SeqGoto(item.slot, forward ? d : 0.0, fire);
            ++c.seqLeg;
            if (h.loopType == LoopType::Restart) {
                SeqGoto(item.slot, 0.0, false);
                c.seqTime = -1.0;
            }
        }
        if (c.seqLeg > p.leg) { // played backwards into an earlier loop
            c.seqLeg = p.leg;
        }
        SeqGoto(item.slot, EaseAt(item.slot, p.fraction) * d, fire);
    } else {
        // The local time includes the child's delay, during which the start value is held: delay
        // 0.5 and local 0.2 give time 0.
        Playhead p = Locate(h, std::max(0.0, clamped - h.delay));
        Apply(item.slot, EaseAt(item.slot, p.fraction));
    }
    if (!fire) return;
    Cold& c = cold(item.slot);
    if (c.onUpdate) c.onUpdate();
    // previous is -1 on first arrival, so even a zero span completes. A longer one fires again
    // whenever the playhead brings it back to its end.
    if (clamped >= item.span && previous < item.span && c.onComplete) c.onComplete();
}

void Store::Kill(uint32_t slot, bool complete) {
    Hot& h = hot(slot);
    if (h.parent != NO_SLOT) {
        Warn("Tweens: a tween inside a sequence cannot be killed on its own; kill the sequence");
        return;
    }
    if (!complete) {
        Release(slot);
        return;
    }
    // Finish runs OnUpdate, which may ask for completion again; the flag stops that recursion. A
    // kill without completion has already been handled above.
    if (h.ending) return;
    h.ending = true;
    if (TargetGone(h)) {
        DropLost(slot);
        return;
    }
    // A kill during the delay still needs the start values: relative and rotation end values are
    // worked out from them.
    if (!h.started) Startup(slot);
    Playhead p = FinalPlayhead(h);
    // Goes straight to the final time without firing callbacks inside the sequence; Finish then
    // runs only the sequence's own OnUpdate and OnComplete.
    if (h.kind == Kind::Sequence)
        SeqGoto(slot, EaseAt(slot, p.fraction) * h.duration, false);
    else
        Apply(slot, EaseAt(slot, p.fraction));
    Finish(slot, true);
}

void Store::Restart(uint32_t slot) {
    Hot& h = hot(slot);
    if (h.parent != NO_SLOT) {
        Warn("Tweens: a tween inside a sequence cannot be restarted on its own");
        return;
    }
    h.paused = false;
    h.delayDone = false;
    h.delayElapsed = 0.0;
    if (!h.started) return;
    h.elapsed = 0.0;
    if (h.kind == Kind::Sequence) {
        Cold& c = cold(slot);
        // Puts the children back silently; seqTime then goes to -1 so that callbacks at 0 run in
        // the new pass.
        SeqGoto(slot, 0.0, false);
        c.seqTime = -1.0;
        c.seqLeg = 0;
    } else {
        Apply(slot, EaseAt(slot, Locate(h, 0.0).fraction));
    }
}

bool Store::Add(uint32_t sequence, uint32_t child, double start) {
    Hot& s = hot(sequence);
    Hot& c = hot(child);
    if (s.started) {
        Warn("Tweens: a sequence that has started takes no more tweens");
        return false;
    }
    if (c.parent != NO_SLOT || c.started) {
        Warn("Tweens: only a fresh tween, not yet started or in a sequence, can be added to a sequence");
        return false;
    }
    // Walks up the parents to catch an enclosing sequence as well as the sequence itself. A cycle
    // would keep IsPlaying walking forever.
    for (uint32_t up = sequence; up != NO_SLOT; up = hot(up).parent)
        if (up == child) {
            Warn("Tweens: a sequence cannot contain itself");
            return false;
        }
    if (c.loops < 0) {
        Warn("Tweens: endless loops inside a sequence play once");
        c.loops = 1;
    }
    // Delay 0.5, duration 1 and 3 loops give a span of 3.5; at start 2 the sequence then lasts at
    // least 5.5.
    double span = static_cast<double>(c.delay) + static_cast<double>(c.duration) * c.loops;
    c.parent = sequence;
    c.paused = false; // it follows the sequence's clock from now on
    // Marks the child as not reached, which GotoChild tests.
    c.elapsed = -1.0;
    c.delayDone = true;
    Cold& sc = cold(sequence);
    sc.items.push_back({start, span, child, nullptr});
    sc.lastStart = start;
    s.duration = static_cast<float>(std::max<double>(s.duration, start + span));
    return true;
}

bool Store::IsPlaying(uint32_t slot) {
    // A paused sequence anywhere above also stops the tweens nested in it.
    for (uint32_t up = slot; up != NO_SLOT; up = hot(up).parent)
        if (hot(up).paused) return false;
    return true;
}

} // namespace engine::tween_detail
