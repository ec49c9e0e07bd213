#pragma once
// The primary pointer as the aim reads it once per frame: the first touch when there is one,
// else the mouse's primary button. A scripted or recorded input drives the aim headless the
// same way as the window does.
#include "engine/math/Vector.h"

namespace Nalvo2 {

struct PointerFrame {
    bool isHeld = false;      // down this frame
    bool isReleased = false;  // went up this frame
    engine::Vector3 position; // screen pixels from the bottom-left corner
};

class IAimPointer {
public:
    virtual ~IAimPointer() = default;
    virtual PointerFrame ReadPointer() = 0;
};

} // namespace Nalvo2
