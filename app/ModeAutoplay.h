#pragma once
// What the built-in player and the command line need to know of each single-player mode: its
// name on the command line, the menu event that picks it, its score and its result line.
#include <optional>
#include <string>
#include <string_view>

#include "core/events/GameEvent.h"

namespace app {

struct GameResult;

enum class PlayMode { Level, Classic, Balls100, Rapid };

// Rapid's board drops every few seconds whether or not balls fly: the built-in player recalls a
// shot after this long, as a player does who wants the next shot before the next drops.
constexpr float RAPID_RECALL_SECONDS = 6.0f;

// 100 Balls has one shot: aimed straight at a brick it may bounce straight back and forth, so the
// built-in player aims this far beside it, for a shot that spreads over the board.
constexpr float BALLS100_AIM_OFFSET_DEGREES = 20.0f;

std::optional<PlayMode> ParsePlayMode(std::string_view name);
const char* PlayModeName(PlayMode mode);
// The menu event that picks the mode and starts a game in it.
Nalvo2::GameEvent PrePlayEvent(PlayMode mode);
// The mode's score as its screens keep it: Classic the turns survived, 100 Balls the points,
// Rapid the drops survived (also in `drops`).
void CompleteModeResult(PlayMode mode, GameResult& result);
// {"mode", "result", "score", then "turns" (shots) or "drops" and "turns", "ballsShot", "fixedSteps"}.
std::string ModeResultLine(const GameResult& result);

} // namespace app
