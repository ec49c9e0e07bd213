#pragma once
// The two leaderboards, as the leaderboard screen reports which one the player opened.
namespace Nalvo2 {

enum class LBType : int { Global = 0, Local = 1 };

} // namespace Nalvo2
