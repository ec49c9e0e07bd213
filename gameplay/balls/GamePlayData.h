#pragma once
// Play settings shared by the aim and the opponent's live view: the launch line's height,
// written by the aim whenever it places the launch point.
namespace Nalvo2 {

struct GamePlayData {
    float StartPosY = 0.0f;
};

} // namespace Nalvo2
