/*
 * Writes a game as parallel lists. Each action adds one entry to both actions and actionTime,
 * while shots and stops also add to lists of their own. A reader therefore needs a separate index
 * for each kind. Writes go through Record, which guarantees there is a record to write to.
 */
#include <cmath>
#include <limits>

#include "core/components/Components.h"
#include "engine/log/Debug.h"
#include "engine/object/Time.h"

namespace Nalvo2 {

bool HistoryComponent::IsAllowRecord() const {
    return Components::PvpComponent && Components::PvpComponent->isPlaying;
}

void HistoryComponent::SetNewGame() {
    if (!BotData || IsHaveData()) BotData = std::make_shared<PvpComponents::BotData>();
    startTime = engine::Time::realtimeSinceStartupAsDouble();
}

void HistoryComponent::SetLevel(int level) { Record().level = level; }

bool HistoryComponent::IsHaveData() const { return BotData && !BotData->actions.empty(); }

void HistoryComponent::AddHitPointAtTurn(std::vector<int> hitPoints) {
    Record().hpEachTurns.push_back(std::move(hitPoints));
}

void HistoryComponent::AddTotalBalls(int balls) { Record().totalBalls.push_back(balls); }

void HistoryComponent::AddActionShoot(float angle, float normalPosX) {
    // The shot lists advance only on shots: after Shoot, Lightning, Shoot the actions are 0, 10,
    // 0, and the second angle is at index 1, not 2.
    AddAction(GameAction::Shoot);
    Record().shootAngle.push_back(angle);
    Record().shootPosX.push_back(normalPosX);
}

void HistoryComponent::AddActionStopBall(int timeTicks) {
    AddAction(GameAction::Stop);
    Record().stopBallTicks.push_back(timeTicks);
}

void HistoryComponent::AddActionSkill(GameAction action) {
    if (!IsAllowRecord()) return;
    // Either code would add an action without its angle or ticks, putting the side lists out of
    // step.
    if (action == GameAction::Shoot || action == GameAction::Stop) {
        engine::Debug::LogError("wrong function");
        return;
    }
    AddAction(action);
}

void HistoryComponent::AddProgressPercent(int percent) { Record().progressPercent.push_back(percent); }

int HistoryComponent::ElapsedMs() const {
    const double ms = std::floor((engine::Time::realtimeSinceStartupAsDouble() - startTime) * 1000.0);
    // Written as a negated test so that NaN also gives 0. A start at 10.0 s read at 12.3456 s
    // gives 2345.
    if (!(ms > 0.0)) return 0;
    // Clamped before the cast, as converting a double beyond the range of int is undefined.
    return ms < static_cast<double>(std::numeric_limits<int>::max()) ? static_cast<int>(ms)
                                                                       : std::numeric_limits<int>::max();
}

// A record dropped by its reader is started afresh rather than written through nothing.
PvpComponents::BotData& HistoryComponent::Record() {
    if (!BotData) BotData = std::make_shared<PvpComponents::BotData>();
    return *BotData;
}

void HistoryComponent::AddAction(GameAction action) {
    Record().actions.push_back(static_cast<int>(action));
    Record().actionTime.push_back(ElapsedMs());
}

} // namespace Nalvo2
