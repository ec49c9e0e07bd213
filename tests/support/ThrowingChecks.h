#pragma once
// Turns a failed check (engine/log/Check.h) into an exception for one test, so the test can see
// the check fail and go on; the previous handler is back afterwards.
#include <stdexcept>
#include <string>

#include "engine/log/Check.h"

namespace glimmer_test {

class FailedCheck : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class ScopedThrowingChecks {
public:
    ScopedThrowingChecks() : previous_(engine::SetCheckHandler(&Throw)) {}
    ~ScopedThrowingChecks() { engine::SetCheckHandler(previous_); }
    ScopedThrowingChecks(const ScopedThrowingChecks&) = delete;
    ScopedThrowingChecks& operator=(const ScopedThrowingChecks&) = delete;

private:
    static void Throw(const std::string& message) { throw FailedCheck(message); }
    engine::CheckHandler previous_;
};

} // namespace glimmer_test
