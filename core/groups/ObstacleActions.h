#pragma once
// What the groups do to an obstacle in more than one place: retire it, damage it, and tell the
// progress counters of a destroyed one.
namespace Nalvo2 {

// The largest damage there is: what an explosion deals.
inline constexpr int EXPLOSION_DAMAGE = 2147483647;

// Marked retired and switched off, then its cells freed; nothing more when already retired.
void RetireObstacle(int obsObjID);
// A ball's damage: HitPointSystem.BonusDam + 1.
int BallDamage();
// Damage through the hit-point system; true when the obstacle has hit points and none are left.
bool DamageKills(int obsObjID, int damage);
// A destroyed ordinary obstacle: a static one counts only as static, any other as normal and
// then for its mode.
void CountNormalDestroyed(int obsObjID);
// A destroyed explosive: as an explosion, then for its mode.
void CountExploseDestroyed();
// The mode's counters for one destroyed brick, by Components.GameMode.
void CountModeDestroyed();

} // namespace Nalvo2
