/*
 * Replaces four of the game's systems with subclasses whose overrides append one line of text to a
 * journal and do nothing else. All four write to the same vector, so the order of lines is the
 * order of calls across systems, such as a sound before or after a counter. Tests compare these
 * texts, so changing one changes what they must expect.
 */
#pragma once
// Stand-ins of the counters and sounds that play feeds, each noting its calls in one shared
// journal so a test sees which calls were made and in what order. Install() puts them in the
// systems registry (after Systems::Init, which replaces them again).
#include <memory>
#include <string>
#include <vector>

#include "core/sound/SoundSystem.h"
#include "core/systems/Systems.h"
#include "events/progress/ProgressSystems.h"

namespace glimmer_test {

using Journal = std::vector<std::string>;

// None of the overrides calls its base method, so the base class's own handling of these events
// doesn't run.
class RecordingWeekly : public Nalvo2::WeeklyEventSystem {
public:
    explicit RecordingWeekly(Journal& journal) : journal_(journal) {}
    void OnDestroyNormalBrick() override { journal_.push_back("weekly normal"); }
    void OnDestroyExplosionBrick() override { journal_.push_back("weekly explosion"); }
    void OnDestroyStaticBrick() override { journal_.push_back("weekly static"); }
    void OnCollectAddballItem() override { journal_.push_back("weekly addball"); }
    void OnCollectAddballClassic() override { journal_.push_back("weekly addball classic"); }
    void OnUseLightningSkill() override { journal_.push_back("weekly lightning"); }
    // The skill is noted as "add balls" and the collected item above as "addball"; the two texts
    // differ only slightly but stand for different calls.
    void OnUseAddballSkill() override { journal_.push_back("weekly add balls"); }
    void OnUseUndoSkill() override { journal_.push_back("weekly undo"); }

private:
    // Held by reference and not owned: the journal must outlive the recorder.
    Journal& journal_;
};

// The amount passed in ends each line, so DestroyBrickLevel(3) is noted as "achievement level 3".
// Two calls with 1 and one call with 2 therefore read differently.
class RecordingAchievement : public Nalvo2::AchievementSystem {
public:
    explicit RecordingAchievement(Journal& journal) : journal_(journal) {}
    void DestroyBrickLevel(int n) override { journal_.push_back("achievement level " + std::to_string(n)); }
    void DestroyBrickClassic(int n) override { journal_.push_back("achievement classic " + std::to_string(n)); }
    void DestroyBrick100Balls(int n) override { journal_.push_back("achievement 100 " + std::to_string(n)); }
    void DestroyBrickRapid(int n) override { journal_.push_back("achievement rapid " + std::to_string(n)); }
    void UseLightning(int n) override { journal_.push_back("achievement lightning " + std::to_string(n)); }
    void UseMoreBall(int n) override { journal_.push_back("achievement more balls " + std::to_string(n)); }
    void UseUndo(int n) override { journal_.push_back("achievement undo " + std::to_string(n)); }

private:
    Journal& journal_;
};

// Adding and setting are kept apart by the word "set": for key "k" and value 2 the lines are
// "daily k 2" and "daily set k 2".
class RecordingDaily : public Nalvo2::DailyMissionSystem {
public:
    explicit RecordingDaily(Journal& journal) : journal_(journal) {}
    void AddValueMission(const std::string& key, int value) override {
        journal_.push_back("daily " + key + " " + std::to_string(value));
    }
    void SetValueMission(const std::string& key, int value) override {
        journal_.push_back("daily set " + key + " " + std::to_string(value));
    }

private:
    Journal& journal_;
};

class RecordingSound : public Nalvo2::SoundSystem {
public:
    explicit RecordingSound(Journal& journal) : journal_(journal) {}
    void PlayBrickHit() override { journal_.push_back("sound hit"); }
    void PlayBrickExplose() override { journal_.push_back("sound explose"); }
    void PlayBonusAddBall() override { journal_.push_back("sound addball"); }
    void PlayBonusLaser() override { journal_.push_back("sound laser"); }

private:
    Journal& journal_;
};

// The registry shares ownership of the recorders and keeps them after this function returns. They
// hold references to the journal, so it must live until the registry's entries are replaced or no
// longer called.
inline void InstallRecorders(Journal& journal) {
    Nalvo2::Systems::WeeklyEvent = std::make_shared<RecordingWeekly>(journal);
    Nalvo2::Systems::Achievement = std::make_shared<RecordingAchievement>(journal);
    Nalvo2::Systems::DailyMission = std::make_shared<RecordingDaily>(journal);
    Nalvo2::Systems::Sound = std::make_shared<RecordingSound>(journal);
}

} // namespace glimmer_test
