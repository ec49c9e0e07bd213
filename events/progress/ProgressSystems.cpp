/*
 * Counts achievements in a map keyed by name and answers reads of weekly mission and target state.
 * The brick and skill hooks pass their count to Add under a fixed name, and Progress reads it back
 * by that same name, so the spellings must match.
 */
#include "events/progress/ProgressSystems.h"

namespace Nalvo2 {

// A name not yet in the map starts from 0, so the first call with 3 stores 3.
void AchievementSystem::Add(const std::string& achievement, int amount) { progress[achievement] += amount; }
int AchievementSystem::Progress(const std::string& achievement) const {
    // Looked up with find so that reading an unknown name does not create an entry.
    auto it = progress.find(achievement);
    return it == progress.end() ? 0 : it->second;
}
void AchievementSystem::DestroyBrickLevel(int n) { Add("Destroy_brick_level", n); }
void AchievementSystem::DestroyBrickClassic(int n) { Add("Destroy_brick_classic", n); }
void AchievementSystem::DestroyBrick100Balls(int n) { Add("Destroy_brick_100_balls", n); }
void AchievementSystem::DestroyBrickRapid(int n) { Add("Destroy_brick_rapid", n); }
void AchievementSystem::UseLightning(int n) { Add("Use_lightning", n); }
void AchievementSystem::UseMoreBall(int n) { Add("Use_more_ball", n); }
void AchievementSystem::UseUndo(int n) { Add("Use_undo", n); }

// No mission runs today until the daily missions are loaded.
void DailyMissionSystem::AddValueMission(const std::string&, int) {}
void DailyMissionSystem::SetValueMission(const std::string&, int) {}

int WeeklyEventSystem::GetValue(const MissionConfig* config) const {
    if (!isActive || !config) return 0;
    auto it = missionValues.find(config->name);
    return it == missionValues.end() ? 0 : it->second;
}

bool WeeklyEventSystem::IsClaimed(const MissionConfig* config) const {
    if (!isActive || !config) return false;
    auto it = missionClaimed.find(config->name);
    return it != missionClaimed.end() && it->second;
}

bool WeeklyEventSystem::IsTargetClaimed(int index) const {
    // The index is checked before the cast, since a negative one would become a huge position.
    if (!isActive || index < 0 || index >= static_cast<int>(targetClaimed.size())) return false;
    return targetClaimed[static_cast<size_t>(index)];
}

} // namespace Nalvo2
