#pragma once
// The aim's pointer read from the platform's input: the first touch when there is one (held
// unless it ended or was cancelled), else the mouse's primary button.
#include "gameplay/aim/AimPointer.h"

namespace Nalvo2 {

class InputAimPointer final : public IAimPointer {
public:
    PointerFrame ReadPointer() override;
};

} // namespace Nalvo2
