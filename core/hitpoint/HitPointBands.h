#pragma once
// Which picture an obstacle shows for its hit points. Normal boards use fixed bands up to 150;
// an endless board's hit points keep climbing, so its bands of 25 from 20 cycle through
// pictures 1 to 10 every 250 points.
namespace Nalvo2 {

// Index into the obstacle's pictures, 0 to 10.
int SpriteIndexForHitPoints(int hitPoints, bool isEndlessBall);

} // namespace Nalvo2
