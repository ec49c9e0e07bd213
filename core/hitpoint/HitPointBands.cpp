/*
 * Maps hit points to a picture index through range checks, lowest band first.
 */
#include "core/hitpoint/HitPointBands.h"

namespace Nalvo2 {

int SpriteIndexForHitPoints(int hitPoints, bool isEndlessBall) {
    if (hitPoints < 20) return 0;
    // 270 points give 250 % 250 / 25 + 1 = 1, the same picture as 20.
    if (isEndlessBall) return (hitPoints - 20) % 250 / 25 + 1;
    if (hitPoints < 100) return hitPoints / 10 - 1;
    if (hitPoints <= 150) return 9;
    return 10;
}

} // namespace Nalvo2
