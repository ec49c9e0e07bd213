#pragma once
// The three in-game skills: lightning (every obstacle in view loses a share of its hit points),
// add balls (more balls for the coming shot, or at once into an endless stream) and undo (the
// board as it was when the shot was fired). The screens raise the skill events after taking a
// paid charge; they ask CanLightning, CanAddBalls and CanUndo first, so a charge is only taken
// when the skill will act. The counting hooks run on every skill event all the same.
#include "core/driver/EventController.h"
#include "core/events/EventInterfaces.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "gameplay/balls/BallController.h"
#include "gameplay/balls/BallData.h"
#include "gameplay/balls/ModeDataReceiver.h"
#include "gameplay/balls/BallLinePreviewData.h"
#include "gameplay/skills/ShotSnapshot.h"
#include "gameplay/skills/SkillData.h"

namespace Nalvo2 {

class UserData;

class SkillController : public engine::Component,
                        public IEventBehaviour,
                        public IEventListener,
                        public IModeDataReceiver {
public:
    // Balls an add-balls use puts into a running endless stream.
    static constexpr int ENDLESS_ADD_BALLS = 35;

    void BehaviourStart(EventController* eventController) override;
    void BehaviourUpdate() override {}
    void BehaviourFixedUpdate(float) override {}
    void OnEventRaise(GameEvent gameEvent, const Box& sender, const Params& param) override;

    // Keeps the mode's ball record (owned by the game flow); the aim record is not needed here.
    void SetModeData(BallData& ballData, BallLinePreviewData& lineData) override;
    // The skill balls end with the turn.
    void ResetAddBalls();

    // Whether the skill would act now: its phase allows it and there is something to act on.
    bool CanLightning() const;
    bool CanAddBalls() const;
    bool CanUndo() const;

    // Scene references.
    SkillData m_SkillData;
    BallData* m_BallData = nullptr; // the current mode's record, owned by the game flow
    UserData* m_UserData = nullptr;
    engine::Ref<engine::GameObject> m_InGameMoney; // the ruby counter
    engine::Ref<engine::GameObject> m_SkillLightning;
    engine::Ref<engine::GameObject> m_SkillAddBalls;
    engine::Ref<engine::GameObject> m_SkillUndo;
    engine::Ref<BallController> m_BallController; // takes the endless-stream balls
    engine::Ref<EventController> m_EventController;

private:
    void Lightning();
    void AddBalls();
    void Undo();
    void TakeSnapshot();
    void ClearSnapshot();
    void RestoreRetired();
    void RestoreHitPoints();
    void RestoreItemFlags();
    void SetAvailable(bool lightning, bool addBalls, bool undo);
    void ShowSkillButtons(bool show);
    static void SetActive(engine::GameObject* obj, bool value);
    static bool IsEndlessBall();
    // The entity's own object is switched on (hidden rows above the view are not).
    static bool IsObjectActive(int objID);
    // Obstacles with hit points that are switched on: what lightning strikes.
    static bool HasObstacleInView();

    bool m_IsCanLightning = false;
    bool m_IsCanAddBalls = false;
    bool m_IsCanUndo = false;
    SavedColumn<int> m_UndoHitPoint;
    SavedColumn<bool> m_UndoDisable;
    SavedColumn<bool> m_UndoLaser;
    SavedColumn<bool> m_UndoAddBall;
    SavedColumn<bool> m_UndoChangeDirect;
};

} // namespace Nalvo2
