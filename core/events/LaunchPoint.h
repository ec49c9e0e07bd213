#pragma once
// The core's question to ball play above it: where the next shot starts. The ball controller
// answers it; core code finds the answerer in the scene by this interface, so it never names a
// play controller.
#include <optional>

#include "engine/math/Vector.h"

namespace Nalvo2 {

class ILaunchPointSource {
public:
    virtual ~ILaunchPointSource() = default;
    // Empty until the first ball of the shot is back.
    virtual std::optional<engine::Vector3> NextLaunchPoint() const = 0;
};

} // namespace Nalvo2
