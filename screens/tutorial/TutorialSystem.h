#pragma once
// The first-play tutorial's state: which step runs, whether it is done, and the aim target the
// obstacle factory leaves for it. Its overlays arrive with the screens; until then the steps
// only change state.
#include <string>

#include "engine/math/Vector.h"

namespace Root {
class IDataService;
}

namespace Nalvo2 {

class TutorialSystem {
public:
    enum class TutStep : int { None = 0, FirstShoot = 1, SecondShoot = 2 };

    TutorialSystem() : m_TutorialHandSaveKey("TutorialHandKey") {}
    virtual ~TutorialSystem() = default;

    // Keeps the store; marks the tutorial done in every case (the loader calls it after loading).
    void CheckIsDone(Root::IDataService* data, bool isPlayedLevel1);
    void EndTutorial();
    engine::Vector3 GetTargetDirect() const { return targetShootPos - startShootPos; }
    // Classic and 100 Balls never run it.
    bool IsDoneTutorial() const;
    bool IsRunTutorial() const;
    bool IsDoneTutorialHand() const { return m_IsDoneTutorialHand; }
    void SetDoneTutorialHand();
    bool IsFirstAimShoot() const { return m_Step == TutStep::FirstShoot; }
    bool IsSecondAimShoot() const { return m_Step == TutStep::SecondShoot; }
    bool IsTutSkill() const { return m_IsTutSkill; }
    virtual void ShowTutSkillLightning() { m_IsTutSkill = true; }
    virtual void StartPlayFirstShoot() { m_Step = TutStep::FirstShoot; }
    virtual void StartPlaySecondShoot() { m_Step = TutStep::SecondShoot; }

    engine::Vector3 targetShootPos;
    engine::Vector3 startShootPos;

private:
    std::string m_TutorialHandSaveKey;
    Root::IDataService* m_Data = nullptr;
    TutStep m_Step = TutStep::None;
    bool m_IsDone = false;
    bool m_IsDoneTutorialHand = false;
    bool m_IsTutSkill = false;
};

} // namespace Nalvo2
