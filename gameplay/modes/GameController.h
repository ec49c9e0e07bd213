#pragma once
// Which game mode is live and when a game starts. Each board mode has its controller on its own
// object under the scene root; since the bus only calls active listeners, switching a mode on is
// setting exactly that object active. A play request starts the game three frames later with
// TEST_START_NEW then TEST_RESUME; the test events drive the time scale.
#include "core/driver/EventController.h"
#include "core/events/EventInterfaces.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Routine.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "gameplay/balls/GameModeData.h"
#include "gameplay/balls/ModeDataReceiver.h"

namespace Nalvo2 {

class BallController;
class BallLinePreviewController;
class LevelController;

class GameController : public engine::Component, public IEventBehaviour, public IEventListener {
public:
    static constexpr int FRAMES_BEFORE_START = 3;

    void BehaviourStart(EventController* eventController) override;
    void BehaviourUpdate() override {}
    void BehaviourFixedUpdate(float) override {}
    void OnEventRaise(GameEvent gameEvent, const Box& sender, const Params& param) override;

    // The ball controller, the aim and the skills get the mode's records, in that order.
    void SetModeData(GameModeData* modeData);
    static void SetActive(engine::GameObject* obj, bool value);

    // Developer operations.
    void TestPause();
    void TestSlow1();
    void TestSlow2();
    void TestResume();
    void ShowContinue(bool value);

    engine::Ref<engine::Text> m_UITextState;
    engine::Ref<engine::Button> m_ContinueBtn;
    engine::Ref<engine::GameObject> m_ParentHitPoint;
    engine::Ref<engine::GameObject> m_ParentObs;
    // The modes' authored records, shared with the controllers that keep pointers into them.
    GameModeData* m_LevelModeData = nullptr;
    GameModeData* m_ClassicModeData = nullptr;
    GameModeData* m_Balls100ModeData = nullptr;
    GameModeData* m_RapidModeData = nullptr;
    engine::Ref<LevelController> m_Level;
    // The other board modes' controllers; a mode without one is simply never switched on.
    engine::Ref<engine::Component> m_Classic;
    engine::Ref<engine::Component> m_OneHundredBall;
    engine::Ref<engine::Component> m_RapidMode;
    engine::Ref<engine::GameObject> m_Pvp;
    engine::Ref<BallController> m_BallController;
    engine::Ref<BallLinePreviewController> m_BallLineController;
    IModeDataReceiver* m_SkillController = nullptr;
    engine::Ref<engine::GameObject> m_Walls;

    bool IsPlaying() const { return m_IsPlaying; }

private:
    enum class ModeSlot { Level, Classic, OneHundred, Rapid };

    void ActivateMode(ModeSlot mode);
    void SetStateText(const std::string& text);
    void Raise(GameEvent gameEvent);
    engine::Routine IE_NewGame();

    engine::Ref<EventController> m_Event;
    bool m_IsPlaying = false;
};

// Starts a Level game at once on a first run: the Level tutorial or the aiming hand is not done.
class FirstTimePlayController : public engine::Component, public IEventBehaviour, public IEventListener {
public:
    void BehaviourStart(EventController* eventController) override;
    void BehaviourUpdate() override {}
    void BehaviourFixedUpdate(float) override {}
    void OnEventRaise(GameEvent, const Box&, const Params&) override {}
};

} // namespace Nalvo2
