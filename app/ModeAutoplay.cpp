/*
 * Ties each play mode to its name, menu event and score, and writes a finished game as one JSON
 * line. CompleteModeResult fills the mode and score that ModeResultLine prints, so it has to run
 * first.
 */
#include "app/ModeAutoplay.h"

#include <nlohmann/json.hpp>

#include "app/AutoPlayer.h"
#include "app/BoardScene.h"
#include "app/SceneRecords.h"
#include "gameplay/modes/EndlessModeController.h"

namespace app {
namespace {

struct ModeName {
    PlayMode mode;
    const char* name;
};
constexpr ModeName NAMES[] = {
    {PlayMode::Level, "level"}, {PlayMode::Classic, "classic"}, {PlayMode::Balls100, "balls100"}, {PlayMode::Rapid, "rapid"}};

} // namespace

// The match is exact and case-sensitive: "rapid" is found, "Rapid" is not. An unknown name gives
// none, which leaves the default to the caller.
std::optional<PlayMode> ParsePlayMode(std::string_view name) {
    for (const ModeName& m : NAMES)
        if (name == m.name) return m.mode;
    return std::nullopt;
}

const char* PlayModeName(PlayMode mode) {
    for (const ModeName& m : NAMES)
        if (m.mode == mode) return m.name;
    return "level";
}

Nalvo2::GameEvent PrePlayEvent(PlayMode mode) {
    switch (mode) {
    case PlayMode::Classic: return Nalvo2::GameEvent::CLICK_PRE_PLAY_CLASSIC;
    case PlayMode::Balls100: return Nalvo2::GameEvent::CLICK_PRE_PLAY_100;
    case PlayMode::Rapid: return Nalvo2::GameEvent::CLICK_PRE_PLAY_RAPID;
    default: return Nalvo2::GameEvent::CLICK_PLAY_LEVEL;
    }
}

void CompleteModeResult(PlayMode mode, GameResult& result) {
    const Nalvo2::GameProgressData& progress = Records().gameProgress;
    result.mode = PlayModeName(mode);
    switch (mode) {
    case PlayMode::Classic: result.score = progress.LastTurnClassic; break;
    case PlayMode::Balls100: result.score = progress.ScoreBalls100; break;
    case PlayMode::Rapid:
        // The board's own count comes first; the progress record stands in when there is no Rapid
        // board.
        result.drops = CurrentBoard().rapid ? CurrentBoard().rapid->Drops() : progress.LastTurnRapid;
        result.score = result.drops;
        break;
    // A Level game keeps the score already in the result.
    default: break;
    }
}

std::string ModeResultLine(const GameResult& result) {
    // The ordered type keeps the keys in the order they are added; plain json would sort them by
    // name.
    nlohmann::ordered_json j;
    j["mode"] = result.mode;
    j["result"] = result.outcome == GameOutcome::Win ? "win" : result.outcome == GameOutcome::Loss ? "loss" : "unfinished";
    j["score"] = result.score;
    if (result.mode == PlayModeName(PlayMode::Rapid)) j["drops"] = result.drops;
    j["turns"] = result.turns;
    j["ballsShot"] = result.ballsShot;
    j["fixedSteps"] = result.fixedSteps;
    return j.dump();
}

} // namespace app
