#pragma once
// Puts a stand-in in place of one member of the shared group registry for one test and the
// registry's own group back afterwards.
#include <memory>

#include "core/groups/Groups.h"

namespace glimmer_test {

class ScopedGroup {
public:
    ScopedGroup(std::shared_ptr<Nalvo2::IObstacleGroup>& member, std::shared_ptr<Nalvo2::IObstacleGroup> standIn)
        : member_(member), saved_(member) {
        member_ = std::move(standIn);
    }
    ~ScopedGroup() { member_ = saved_; }
    ScopedGroup(const ScopedGroup&) = delete;
    ScopedGroup& operator=(const ScopedGroup&) = delete;

private:
    std::shared_ptr<Nalvo2::IObstacleGroup>& member_;
    std::shared_ptr<Nalvo2::IObstacleGroup> saved_;
};

} // namespace glimmer_test
