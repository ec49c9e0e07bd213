/*
 * Stores either scale factor and rebuilds the true radius right away.
 */
#include "gameplay/balls/BallData.h"

namespace Nalvo2 {

void BallData::SetScale(float scale) {
    m_BallScale = scale;
    UpdateTrueRadius();
}

void BallData::SetScaleBySize(float scale) {
    m_BallScaleBySize = scale;
    UpdateTrueRadius();
}

} // namespace Nalvo2
