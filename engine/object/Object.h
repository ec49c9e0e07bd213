#pragma once
// Base of everything the platform hands out by id: scene objects, components, clips, assets.
#include <memory>

namespace engine {

class Object;

namespace detail {
// Shared by an object and every handle to it; cleared when the object is destroyed.
struct LifeToken {
    Object* object = nullptr;
};
} // namespace detail

class Object {
public:
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // 32-bit, never 0 (0 means "none" to the game) and never reused in a run.
    int GetInstanceID() const { return instanceId_; }
    const std::shared_ptr<detail::LifeToken>& LifeToken() const { return life_; }

protected:
    Object();
    // A copy is a new object: its own id and its own life token, nothing shared with the original.
    Object(const Object&);

private:
    int instanceId_;
    std::shared_ptr<detail::LifeToken> life_;
};

} // namespace engine
