#include "core/components/LevelComponent.h"

namespace Nalvo2 {

LevelComponent::LevelComponent() = default;

float LevelComponent::GetRandomNumber(float minimum, float maximum) {
    if (!random) random.emplace(0);
    return static_cast<float>(minimum + random->NextDouble() * (maximum - minimum));
}

} // namespace Nalvo2
