#pragma once
// Resumable step routines on C++20 coroutines. A routine is started on an owner component
// (or on the global runner), runs at once up to its first wait, and is resumed once per frame
// after the updates, in a later frame than the one it suspended in, when its wait is over.
// An owner's routines end when its object is deactivated or destroyed.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

#include "engine/async/AsyncOperation.h"

namespace engine {

class Component;

namespace detail {
enum class WaitKind { None, NextFrame, Frames, GameSeconds, RealSeconds, Until, While, Async, Child };

struct WaitState {
    WaitKind kind = WaitKind::None;
    long frames = 0;
    double target = 0.0;
    std::function<bool()> predicate;
    const AsyncOperation* operation = nullptr;
    std::shared_ptr<const AsyncOperation> keepAlive;
    int child = 0;
};
} // namespace detail

class Routine {
public:
    struct promise_type {
        detail::WaitState wait;
        std::exception_ptr exception;
        Component* owner = nullptr;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(handle_); }
    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

    // `co_await SubRoutine();` runs the sub-routine as a routine of the same owner and waits for its end.
    struct ChildAwaiter;
    ChildAwaiter operator co_await() &&;

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

struct Routine::ChildAwaiter {
    Routine child;
    bool await_ready() const noexcept { return !child.valid(); }
    void await_suspend(Handle parent);
    void await_resume() const noexcept {}
};
inline Routine::ChildAwaiter Routine::operator co_await() && { return ChildAwaiter{std::move(*this)}; }

// What a routine waits on; made by the Wait* functions below and used with `co_await`.
struct Wait {
    detail::WaitState state;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().wait = std::move(state); }
    void await_resume() const noexcept {}
};

// Resume in the next frame.
Wait WaitForNextFrame();
// Resume `frames` frames later (1 is the next frame).
Wait WaitForFrames(long frames);
// Game seconds: scaled by the time scale, frozen at time scale 0.
Wait WaitForSeconds(double seconds);
// Real seconds since start-up, whatever the time scale.
Wait WaitForSecondsRealtime(double seconds);
// Checked once per frame after the updates.
Wait WaitUntil(std::function<bool()> condition);
Wait WaitWhile(std::function<bool()> condition);
// Until an asynchronous operation is done. The shared form keeps the operation alive meanwhile.
Wait WaitFor(const AsyncOperation& operation);
Wait WaitFor(std::shared_ptr<const AsyncOperation> operation);

// Starts a routine that no scene object owns; it runs until it ends or is stopped.
int StartGlobalRoutine(Routine routine);
void StopGlobalRoutine(int handle);

} // namespace engine
