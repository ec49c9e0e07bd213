/*
 * Holds the steps the groups share when an obstacle is hurt or destroyed. DamageKills applies
 * damage and reports whether the obstacle is dead; the calling group then retires it and calls a
 * counting function, which feeds the weekly event, the achievements and the daily missions. A
 * system that does not exist has its step skipped, and the rest still runs.
 */
#include "core/groups/ObstacleActions.h"

#include "core/components/Components.h"
#include "core/disable/DisableSystem.h"
#include "core/grid/LevelTableSystem.h"
#include "core/hitpoint/HitPointSystem.h"
#include "core/obstacles/ObstacleComponents.h"
#include "core/systems/Systems.h"
#include "events/progress/ProgressSystems.h"

namespace Nalvo2 {

void RetireObstacle(int obsObjID) {
    if (Systems::Disable) Systems::Disable->DisableObstacle(obsObjID);
    if (Systems::LevelTable) Systems::LevelTable->SetNoObstacle(obsObjID);
}

// With BonusDam 0, or with no hit-point system, a ball deals 1; with a bonus of 2 it deals 3.
int BallDamage() { return (Systems::HitPoint ? Systems::HitPoint->BonusDam : 0) + 1; }

bool DamageKills(int obsObjID, int damage) {
    // An obstacle without hit points leaves before TakeDamage, so hits cannot destroy it by this
    // path.
    if (!Systems::HitPoint || !Components::MapHitPoint->IsContain(obsObjID)) return false;
    Systems::HitPoint->TakeDamage(obsObjID, damage);
    return !Systems::HitPoint->IsAlive(obsObjID);
}

void CountNormalDestroyed(int obsObjID) {
    WeeklyEventSystem* weekly = Systems::WeeklyEvent.get();
    if (Components::MapStaticObs->IsContain(obsObjID)) {
        if (weekly) weekly->OnDestroyStaticBrick();
        return;
    }
    if (weekly) weekly->OnDestroyNormalBrick();
    CountModeDestroyed();
}

void CountExploseDestroyed() {
    if (Systems::WeeklyEvent) Systems::WeeklyEvent->OnDestroyExplosionBrick();
    CountModeDestroyed();
}

void CountModeDestroyed() {
    AchievementSystem* achievement = Systems::Achievement.get();
    DailyMissionSystem* daily = Systems::DailyMission.get();
    // Classic and OneHundred have no daily mission here, so only their achievement moves; a mode
    // without a case counts nothing.
    switch (Components::GameMode) {
    case Mode::Classic:
        if (achievement) achievement->DestroyBrickClassic(1);
        break;
    case Mode::Level:
        if (daily) daily->AddValueMission("destroy200BricksInLevelMode", 1);
        if (achievement) achievement->DestroyBrickLevel(1);
        break;
    case Mode::OneHundred:
        if (achievement) achievement->DestroyBrick100Balls(1);
        break;
    case Mode::Rapid:
        if (daily) daily->AddValueMission("destroy50BicksRapidMode", 1);
        if (achievement) achievement->DestroyBrickRapid(1);
        break;
    }
}

} // namespace Nalvo2
