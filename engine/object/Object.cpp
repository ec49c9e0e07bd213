/*
 * Gives each object a fresh id and a life token that its destructor clears, so handles read none
 * afterwards.
 */
#include "engine/object/Object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<int> g_nextInstanceId{1};
}

Object::Object() : instanceId_(g_nextInstanceId.fetch_add(1)), life_(std::make_shared<detail::LifeToken>()) {
    life_->object = this;
}

Object::Object(const Object&) : Object() {}

Object::~Object() { life_->object = nullptr; }

} // namespace engine
