#pragma once
// The 100 Balls screen: the best score ("N pts") on the mode's tab, the live score over the
// board during the shot (the hit points' score: the n-th kill of a turn is worth 10 x n), and the
// result panel once the game is decided. Its object stays on in every mode, so it tracks with a
// flag whether 100 Balls is the mode on screen.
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
class OneHundredResultUI;

class OneHundredScreenController : public engine::Component, public IEventBehaviour, public IEventListener {
public:
    void BehaviourStart(EventController* eventController) override;
    void BehaviourUpdate() override {}
    void BehaviourFixedUpdate(float) override {}
    void OnEventRaise(GameEvent gameEvent, const Box& sender, const Params& param) override;

    static std::string BestLabel(int best) { return std::to_string(best) + " pts"; }
    void OnTotalScore(int score);
    bool IsActive() const { return m_IsActive; }
    bool IsWin() const { return m_IsWin; }

    engine::Ref<engine::GameObject> m_Screen, m_TopPanel;
    engine::Ref<engine::Text> m_Score, m_PlayTxt, m_BestScore;
    OneHundredResultUI* m_Result = nullptr;
    OneHundredResultUI* m_ResultAds = nullptr; // never shown: the advert switch stays 0
    GameProgressData* m_GameProgress = nullptr;
    UserData* m_UserData = nullptr;
    int m_MrecAd = 0;

private:
    void OnClickThisTab();
    void OnClickMenu();
    void ShowInGame();
    void ShowGameOver(bool isReshow);
    void StopPlayTween();

    engine::Ref<EventController> m_EventController;
    bool m_IsActive = false;
    bool m_IsWin = false;
    engine::Tween m_PlayBtnTween;
};

} // namespace Nalvo2
