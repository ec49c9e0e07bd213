#pragma once
// Lets work that was posted for later (an SDK answer, a web reply) find out whether the object
// that asked for it still exists. Hold one as a member; wrap each callback that captures `this`.
#include <memory>
#include <utility>

namespace Root {

class AliveToken {
public:
    AliveToken() = default;
    AliveToken(const AliveToken&) = delete;
    AliveToken& operator=(const AliveToken&) = delete;

    // A callable that runs `work` with its arguments only while the token's owner lives.
    template <class F>
    auto Guard(F work) const {
        return [alive = std::weak_ptr<const char>(token), work = std::move(work)](auto&&... args) mutable {
            if (alive.lock()) work(std::forward<decltype(args)>(args)...);
        };
    }

private:
    std::shared_ptr<const char> token = std::make_shared<const char>('\0');
};

} // namespace Root
