#pragma once
// The twelve plain systems that hold logic shared by many controllers. They have no update
// loop; controllers and groups call them directly. Init replaces all twelve, and so this
// library links every one of them. The fields are inline: a system that reaches a neighbour
// through them (the disable system the hit points, say) includes this header and links the
// neighbour's library, not this one, which would be a loop.
#include <memory>

namespace Nalvo2 {

class HitPointSystem;
class DisableSystem;
class LevelTableSystem;
class IdleEffectSystem;
class TweenSystem;
class SoundSystem;
class TutorialSystem;
class LeaderBoardSystem;
class WeeklyEventSystem;
class StarTourSystem;
class AchievementSystem;
class DailyMissionSystem;

class Systems {
public:
    static void Init();

    static inline std::shared_ptr<HitPointSystem> HitPoint;
    static inline std::shared_ptr<DisableSystem> Disable;
    static inline std::shared_ptr<Nalvo2::LevelTableSystem> LevelTable;
    static inline std::shared_ptr<IdleEffectSystem> IdleEffect;
    static inline std::shared_ptr<TweenSystem> Tweens;
    static inline std::shared_ptr<SoundSystem> Sound;
    static inline std::shared_ptr<TutorialSystem> Tutorial;
    static inline std::shared_ptr<LeaderBoardSystem> LeaderBoard;
    static inline std::shared_ptr<WeeklyEventSystem> WeeklyEvent;
    static inline std::shared_ptr<StarTourSystem> StarTour;
    static inline std::shared_ptr<AchievementSystem> Achievement;
    static inline std::shared_ptr<DailyMissionSystem> DailyMission;
};

} // namespace Nalvo2
