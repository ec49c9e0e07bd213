/*
 * Creates the shared game systems and stores them in the static pointers of Systems, through which
 * other code such as SoundController reaches them.
 */
#include "core/systems/Systems.h"

#include "core/disable/DisableSystem.h"
#include "core/grid/LevelTableSystem.h"
#include "core/hitpoint/HitPointSystem.h"
#include "core/obstacle_fx/IdleEffectSystem.h"
#include "core/sound/SoundSystem.h"
#include "core/tweens/TweenSystem.h"
#include "events/progress/ProgressSystems.h"
#include "online/systems/OnlineSystems.h"
#include "screens/tutorial/TutorialSystem.h"

namespace Nalvo2 {

void Systems::Init() {
    HitPoint = std::make_shared<HitPointSystem>();
    Disable = std::make_shared<DisableSystem>();
    LevelTable = std::make_shared<Nalvo2::LevelTableSystem>();
    IdleEffect = std::make_shared<IdleEffectSystem>();
    Tweens = std::make_shared<TweenSystem>();
    // Starts without a source or clips: SoundController::BehaviourStart supplies both, but only if
    // this pointer is already set, so Init has to run first.
    Sound = std::make_shared<SoundSystem>();
    Tutorial = std::make_shared<TutorialSystem>();
    LeaderBoard = std::make_shared<LeaderBoardSystem>();
    WeeklyEvent = std::make_shared<WeeklyEventSystem>();
    StarTour = std::make_shared<StarTourSystem>();
    Achievement = std::make_shared<AchievementSystem>();
    DailyMission = std::make_shared<DailyMissionSystem>();
}

} // namespace Nalvo2
