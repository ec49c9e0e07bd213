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
    SdkStub() = default;
    SdkStub(const SdkStub&) = default;
    // A stub reset by assignment keeps counting its generations, so old answers stay dropped.
    SdkStub& operator=(const SdkStub& other) {
        calls = other.calls;
        return *this;
    }
    void Record(std::string call) { calls.push_back(std::move(call)); }
    // Runs `work` at the next pump of the main-thread queue unless the stub was reset meanwhile.
    void Post(std::function<void()> work);
    void ResetRecord();

private:
    unsigned generation = 0;
};

} // namespace Root
