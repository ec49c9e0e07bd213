#pragma once
// Checks of the program's own wiring and of the engine's invariants. Debug builds and the
// sanitized test build make them (GLIMMER_CHECKS, defined here); release builds compile them out,
// so a checked condition must have no effect of its own. A failed check is a fault in the code,
// not in its input: it is reported and the program stops, unless a test has put its own handler
// in place.
#include <string>

#if !defined(NDEBUG) || defined(__SANITIZE_ADDRESS__)
#define GLIMMER_CHECKS 1
#endif

namespace engine {

using CheckHandler = void (*)(const std::string& message);

// Reports a failed check: the installed handler when there is one (a test's may throw), then
// the message on standard error and abort.
[[noreturn]] void CheckFailed(const std::string& message);
// Replaces the handler; returns the previous one (null: report and abort).
CheckHandler SetCheckHandler(CheckHandler handler);

std::string AssertText(const char* condition, const char* file, int line);

} // namespace engine

#ifdef GLIMMER_CHECKS
#define GLIMMER_ASSERT(condition) \
    ((condition) ? void(0) : ::engine::CheckFailed(::engine::AssertText(#condition, __FILE__, __LINE__)))
#else
#define GLIMMER_ASSERT(condition) ((void)0)
#endif
