#pragma once
// A laser item firing: every covered cell of its path but its own hears OnLaserHit, with the
// ball that fired it. An obstacle covering several cells of the path is hit once per cell.
namespace Nalvo2 {

void FireColumn(int ballObjID, int laserObjID);
void FireRow(int ballObjID, int laserObjID);

} // namespace Nalvo2
