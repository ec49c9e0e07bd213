#pragma once
// Anything that takes a mode's ball and aim settings when the game flow chooses the mode.
#include "gameplay/balls/BallData.h"
#include "gameplay/balls/BallLinePreviewData.h"

namespace Nalvo2 {

class IModeDataReceiver {
public:
    virtual ~IModeDataReceiver() = default;
    virtual void SetModeData(BallData& ballData, BallLinePreviewData& lineData) = 0;
};

} // namespace Nalvo2
