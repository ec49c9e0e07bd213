/*
 * Sizes a template tree by recursion, counting inactive objects as well.
 */
#include "engine/recipes/ObjectTemplate.h"

namespace engine {

size_t ObjectTemplate::CountObjects() const {
    size_t n = 1;
    for (const auto& child : children) n += child.CountObjects();
    return n;
}

} // namespace engine
