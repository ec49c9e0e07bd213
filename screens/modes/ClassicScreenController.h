#pragma once
// The Classic screen: the best turn count on the mode's entry of the menu, the turn counters
// while a Classic game runs (the best raised as soon as the current count passes it), and the
// game-over panel with the best and last counts. The score of a Classic game is the number of
// turns survived, kept in the progress record as LastTurnClassic and BestTurnClassic.
#include <string>

#include "core/driver/EventController.h"
#include "core/events/EventInterfaces.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace Nalvo2 {

struct GameProgressData;
struct UserData;
class ClassicResultUI;

class ClassicScreenController : public engine::Component, public IEventBehaviour, public IEventListener {
public:
    void BehaviourStart(EventController* eventController) override;
    void BehaviourUpdate() override {}
    void BehaviourFixedUpdate(float) override {}
    void OnEventRaise(GameEvent gameEvent, const Box& sender, const Params& param) override;

    // "<best> turn" below 2, "<best> turns" from 2 on.
    static std::string TurnLabel(int best);

    bool IsActive() const { return m_IsActive; }

    engine::Ref<engine::GameObject> m_Screen, m_TopPanel;
    engine::Ref<engine::Text> m_BestTurn, m_CurrentTurn, m_BestTurnMenu, m_PlayTxt;
    GameProgressData* m_GameProgress = nullptr;
    UserData* m_UserData = nullptr;
    ClassicResultUI* m_Result = nullptr;
    ClassicResultUI* m_ResultAd = nullptr; // laid out around an advert; shown only with m_MrecAd on
    int m_MrecAd = 0;

private:
    void OnClickThisTab();
    void OnClickMenu();
    void ShowInGame();
    void UpdateTurnUIIngame();
    void ShowGameOver(bool isReshow);
    void ActiveNoAds();
    void StopTweenPlayBtn();
    bool IsHaveAd() const;

    engine::Ref<EventController> m_EventController;
    bool m_IsActive = false;
    engine::Tween m_PlayBtnTween;
};

} // namespace Nalvo2
