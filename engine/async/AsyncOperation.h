#pragma once
// Something that finishes later (a web request, a load). Routines can wait on one.

namespace engine {

class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    // Read on the main thread only; turns true once, on the main thread, and stays true.
    virtual bool IsDone() const = 0;
};

} // namespace engine
