/*
 * Gives each level its own ball pool and, unless a generator is already set, one built from 0 at
 * first use.
 */
#include "core/components/LevelComponent.h"

#include "core/components/BallComponents.h"

namespace Nalvo2 {

LevelComponent::LevelComponent() : ballPool(std::make_shared<BallPoolComponent>()) {}

float LevelComponent::GetRandomNumber(float minimum, float maximum) {
    if (!random) random.emplace(0);
    return static_cast<float>(minimum + random->NextDouble() * (maximum - minimum));
}

} // namespace Nalvo2
