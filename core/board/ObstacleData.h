#pragma once
// One placed obstacle of a level: its type, the lower-left cell of its block and its starting
// hit points (ignored by types without hit points). Rows count up from 0 at the bottom; a
// column is centred on the board, so it may be negative.
namespace Nalvo2 {

struct ObstacleData {
    int TypeID = 0;
    int Row = 0;
    int Col = 0;
    int HitPoint = 0;

    ObstacleData Clone() const { return *this; }
    bool operator==(const ObstacleData&) const = default;
};

} // namespace Nalvo2
