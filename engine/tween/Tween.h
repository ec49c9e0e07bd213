#pragma once
// Handles to running tweens and sequences. A handle is a slot number and the generation of the
// tween that held the slot when the handle was made: once that tween has finished or been killed,
// and even after its slot was reused by another tween, the handle is inert (IsActive() is false and
// every call on it does nothing). Handles are plain values: copy and keep them freely.
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace engine {

class Tween;
class Sequence;

namespace tween_detail {

struct Access;

// The checked reference shared by tween and sequence handles, with the calls that do not chain.
class HandleCore {
public:
    // Still running: not yet finished, killed or dropped. A tween inside a sequence is active while
    // its sequence is.
    bool IsActive() const;
    // Active and not paused (a tween waiting out its delay is playing).
    bool IsPlaying() const;
    // Ends the tween. With complete, it first jumps to its end values (see Tweens.h for loops) and
    // fires OnComplete; without, it stops where it is and OnComplete is not fired. Nothing for an
    // inert handle or a tween inside a sequence (kill the sequence).
    void Kill(bool complete = false) const;
    void Pause() const;
    void Play() const;
    // Back to the start values at once and plays again from the start, delay included.
    void Restart() const;
    // Seconds of one loop, or of all loops (infinity for endless loops); delay excluded. 0 when inert.
    float Duration(bool includeLoops = true) const;

    bool operator==(const HandleCore& other) const = default;

protected:
    HandleCore() = default;
    HandleCore(uint32_t slot, uint32_t serial) : slot_(slot), serial_(serial) {}

    void ApplyEase(Ease ease) const;
    void ApplyCurve(const AnimationCurve& curve) const;
    void ApplyDelay(float seconds) const;
    void ApplyLoops(int loops, LoopType type) const;
    void ApplyRealTime(bool realTime) const;
    void ApplyId(int id) const;
    void ApplyId(std::string_view id) const;
    void ApplyRecyclable(bool recyclable) const;
    void ApplyRelative(bool relative) const;
    void ApplyOnComplete(std::function<void()> callback) const;
    void ApplyOnUpdate(std::function<void()> callback) const;

    uint32_t slot_ = 0;
    uint32_t serial_ = 0; // 0: a handle to nothing

    friend struct Access;
};

// The chaining options; each returns the handle so that calls line up.
template <class Self>
class Options : public HandleCore {
public:
    // A named ease, applied to each loop.
    Self SetEase(Ease ease) const { ApplyEase(ease); return Me(); }
    // A keyframed curve as the ease: the curve's time from 0 to its last key spans one loop, and its
    // value is the fraction of the way from the start to the end value (it may leave [0, 1]).
    Self SetEase(const AnimationCurve& curve) const { ApplyCurve(curve); return Me(); }
    // Seconds to wait before the first loop; set it before the tween's first update.
    Self SetDelay(float seconds) const { ApplyDelay(seconds); return Me(); }
    // loops: -1 endless, otherwise the number of loops (0 and 1 both mean one). 2,147,483,647 is a
    // finite count.
    Self SetLoops(int loops, LoopType type = LoopType::Restart) const { ApplyLoops(loops, type); return Me(); }
    // true: advanced by unscaled (real) time, so it runs at time scale 0.
    Self SetUpdate(bool realTime) const { ApplyRealTime(realTime); return Me(); }
    // Ids for Tweens::Kill; a tween has at most one id (the last one set), int and text ids never match each other.
    Self SetId(int id) const { ApplyId(id); return Me(); }
    Self SetId(std::string_view id) const { ApplyId(id); return Me(); }
    Self SetId(const char* id) const { ApplyId(std::string_view(id)); return Me(); }
    // A recyclable tween's storage goes back to the pool when it ends; otherwise it is freed.
    // Handles are generation-checked either way.
    Self SetRecyclable(bool recyclable) const { ApplyRecyclable(recyclable); return Me(); }
    // The end value is taken as an offset from the value the tween starts from.
    Self SetRelative(bool relative = true) const { ApplyRelative(relative); return Me(); }
    Self OnComplete(std::function<void()> callback) const { ApplyOnComplete(std::move(callback)); return Me(); }
    // After every applied value.
    Self OnUpdate(std::function<void()> callback) const { ApplyOnUpdate(std::move(callback)); return Me(); }

private:
    Self Me() const { return static_cast<const Self&>(*this); }
};

} // namespace tween_detail

class Tween : public tween_detail::Options<Tween> {
public:
    // A handle to nothing: inert.
    Tween() = default;

private:
    Tween(uint32_t slot, uint32_t serial) { slot_ = slot; serial_ = serial; }
    friend struct tween_detail::Access;
    friend class Sequence;
};

// A timeline of tweens and callbacks, itself a tween (loops, delay, ease over its whole time, ids,
// kill). Tweens added to it belong to it: they play on its clock and end with it. Build it before
// its first update; additions after it started are refused.
class Sequence : public tween_detail::Options<Sequence> {
public:
    Sequence() = default;

    // At the current end of the sequence.
    Sequence Append(Tween tween) const;
    // At the start time of the item added last.
    Sequence Join(Tween tween) const;
    // At `atTime` seconds from the sequence's start.
    Sequence Insert(float atTime, Tween tween) const;
    // Lengthens the sequence by `seconds` of nothing.
    Sequence AppendInterval(float seconds) const;
    // Moves everything already added `seconds` later.
    Sequence PrependInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;
    Sequence InsertCallback(float atTime, std::function<void()> callback) const;

    // A sequence handle is a tween handle too (to nest it or keep it with other tweens).
    operator Tween() const { return Tween(slot_, serial_); }

private:
    Sequence(uint32_t slot, uint32_t serial) { slot_ = slot; serial_ = serial; }
    friend struct tween_detail::Access;
};

} // namespace engine
