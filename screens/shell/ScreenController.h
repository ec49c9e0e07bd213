#pragma once
// The shell of the game's interface: the menu screen or the in-game screen, the five-tab bar of
// the menu with its swipe strip, the settings, pause and logout popups, the in-game skill
// buttons (a count, or a price badge when used up), the two ruby labels, the notice dot of the
// selected tab, the game mode a play button picks, the head-up panel of each mode, reward
// effects, rating and support mail, and the aspect fix of screens that are not phone-shaped.
// Everything happens at start and in its event handlers; it has no per-frame work.
#include <functional>
#include <string>
#include <vector>

#include "core/events/EventInterfaces.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/shell/SwipeMenu.h"
#include "services/records/Reward.h"

namespace Nalvo2 {

class EffectReward;
class EventController;
class SkillController;
class UserData;

class ScreenController : public engine::Component,
                         public IEventBehaviour,
                         public IEventListener,
                         public IChooseSwipeTab {
public:
    static constexpr int TAB_COUNT = 5;
    static constexpr int START_TAB = 2;

    // Scene references, set by the scene recipe.
    engine::Ref<engine::GameObject> m_IngameScreen, m_MenuScreen;
    int indexScreen = START_TAB;
    engine::Ref<engine::GameObject> m_PausePopup, m_PausePvpPopup, m_SettingPopup;
    engine::Ref<engine::GameObject> m_ConfirmLogout, m_Disconnected;
    engine::Ref<engine::RectTransform> m_Tab;
    std::vector<std::string> m_BigTabName; // the selected tab's caption per tab
    engine::Ref<engine::RectTransform> m_BigTab, m_BigTabRect;
    engine::Ref<engine::GameObject> m_BeforeShot, m_AfterShot;
    engine::Ref<engine::Text> m_LightningCount, m_AddBallCount, m_UndoCount;
    engine::Ref<engine::GameObject> m_LightningPrice, m_AddBallPrice, m_UndoPrice;
    engine::Ref<SwipeMenu> m_SwipeTab;
    engine::Ref<engine::Text> m_UserRubyMenu, m_UserRubyIngame;
    UserData* m_UserData = nullptr;
    engine::Ref<engine::GameObject> m_LogoTop, m_LogoBot;
    engine::Ref<EffectReward> m_EffectReward;
    engine::Ref<engine::GameObject> m_RemoveAdsBtn;
    engine::Ref<engine::GameObject> m_TopPanel100Balls, m_TopPanelClassic, m_TopPanelPvpClonker, m_TopPanelLevel,
        m_TopPanelRapid;
    engine::Ref<engine::GameObject> m_GoldenAimObj;
    engine::Ref<engine::GameObject> m_OldBackgroud, m_NewBackGround;
    engine::Ref<SkillController> m_Skills;
    // News on the shop and missions tabs (the offers, the ball shop, missions, achievements); none: no dot.
    std::function<bool()> m_IsNotiShop, m_IsNotiMission;
    // Settings: where support mail goes, and the store page's application id (Android only).
    std::string m_SupportMail = "support@glimmerfall.example";
    std::string m_ApplicationId = "com.glimmerfall.game";

    // Found at start.
    engine::Ref<engine::GameObject> m_SmallTabParent;
    std::vector<engine::Ref<engine::GameObject>> m_SmallTabs;
    std::vector<engine::Vector2> m_BigTabPos;
    std::vector<std::vector<engine::Vector2>> m_LinePos;
    std::vector<engine::Ref<engine::RectTransform>> m_LineRect;
    int m_TabNum = 0;
    engine::Ref<engine::GameObject> m_BigTabLeft, m_BigTabRight, m_NotiTab;
    engine::Ref<engine::RectTransform> m_BigTabImg; // the icons of the selected tab, one shown
    engine::Ref<engine::Text> m_BigTabNameText;
    engine::Vector3 m_BigIconStartScale = engine::Vector3::one();
    bool m_IsInit = false;

    void BehaviourStart(EventController* eventController) override;
    void BehaviourUpdate() override {}
    void BehaviourFixedUpdate(float) override {}
    void OnEventRaise(GameEvent gameEvent, const Box& sender, const Params& param) override;
    void ChooseTabBySwipeIndex(int index) override;

    void OnClickTab(int indexTab);
    void CheckNotiBigtab(int indexTab);
    void SetActiveNotiTab(bool value);
    void GoInGame();
    void OnClickMenu();
    void ShowSettingPopup();
    void HideSettingPopup();
    void ShowPausePopup();
    void HidePausePopup();
    void SetBotPanel(bool isBeforeShot);
    void UseSkillLightning();
    void UseSkillAddBall();
    void UseSkillUndo();
    void ReloadData();
    void UpdateRubyText(int value);
    void ActiveNoAds();
    void RateUs();
    void SendEmail();
    static std::string MyEscapeURL(const std::string& url);
    // The window width the aspect fix gives a screen of this size, or 0 when it keeps its own.
    static int AspectFixWidth(int width, int height);

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ScreenController>(*this); }

private:
    void Raise(GameEvent gameEvent, const Params& param = {});
    void Analytics(const std::string& name);
    void MeasureTabBar();
    void BindPausePopup();
    void BindLogout();
    void FixAspect();
    void ShowHeadUpPanel();
    void ShowBuySkill(RewardType skill);
    void UseChargedSkill(RewardType skill, GameEvent skillEvent, bool(SkillController::*canAct)() const,
                         bool tutorialFree);
    int32_t* SkillCount(RewardType skill) const;
    void ShowLogoForBanner(bool bannerLoaded);
    void AfterRewardBuySkill(const Params& param);

    EventController* m_EventController = nullptr;
};

} // namespace Nalvo2
