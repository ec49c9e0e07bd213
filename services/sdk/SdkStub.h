#pragma once
// What every stand-in SDK shares: a record of the calls made on it, for tests to read, and
// answers posted to the main-thread queue, as the real SDKs answer later on the main thread.
// Reset forgets everything, and answers posted before it are dropped.
#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Root {

class SdkStub {
public:
    // Every call in order, as "Name" or "Name argument".
    std::vector<std::string> calls;

    size_t CallCount(std::string_view call) const {
        return static_cast<size_t>(std::count(calls.begin(), calls.end(), call));
    }
    bool Called(std::string_view call) const { return CallCount(call) > 0; }

protected:
    // A stub given a log name also writes every call it records to the stand-in log.
    SdkStub(const char* logName = nullptr) : logName_(logName) {}
    SdkStub(const SdkStub&) = default;
    // A stub reset by assignment keeps counting its generations, so old answers stay dropped.
    SdkStub& operator=(const SdkStub& other) {
        calls = other.calls;
        return *this;
    }
    void Record(std::string call);
    // Runs `work` at the next pump of the main-thread queue unless the stub was reset meanwhile.
    void Post(std::function<void()> work);
    // The same, at the first pump once `seconds` of real time have passed.
    void PostAfter(double seconds, std::function<void()> work);
    void ResetRecord();

private:
    void PostWhenDue(double due, std::function<void()> work);

    const char* logName_;
    unsigned generation = 0;
};

} // namespace Root
