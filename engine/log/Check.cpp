/*
 * Turns a failed check into a report and a stop, with an atomic handler that can be swapped from
 * any thread.
 */
#include "engine/log/Check.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {
std::atomic<CheckHandler> handler{nullptr};
} // namespace

void CheckFailed(const std::string& message) {
    // A handler that returns does not save the program: control goes on to the abort.
    if (CheckHandler installed = handler.load()) installed(message);
    std::fprintf(stderr, "Check failed: %s\n", message.c_str());
    std::fflush(stderr);
    std::abort();
}

CheckHandler SetCheckHandler(CheckHandler next) { return handler.exchange(next); }

std::string AssertText(const char* condition, const char* file, int line) {
    return std::string(condition) + " (" + file + ":" + std::to_string(line) + ")";
}

} // namespace engine
