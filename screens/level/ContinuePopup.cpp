/*
 * Decides on each SHOW_CONTINUE whether to offer a continue or end the game, then follows the
 * player's answer through game events. Components::Continue holds the number of continues already
 * taken, which is also the index into the configuration's entries. The first offer of a game fixes
 * the configuration until TEST_START_NEW releases it. Each way out of the popup stops the
 * countdown and the button pulse, and a trip to the shop comes back through ShowContinueOld.
 */
#include "screens/level/ContinuePopup.h"

#include "core/buttons/EventButton.h"
#include "core/components/Components.h"
#include "core/driver/EventController.h"
#include "core/ui_effects/GeneralTween.h"
#include "engine/log/Debug.h"
#include "screens/look/Layouts.h"
#include "services/hub/ServicesManager.h"
#include "services/records/UserData.h"
#include "services/IDataService.h"

namespace Nalvo2 {
namespace {

// Without a data service the type is 1, the same default as for a missing key.
int RemoteContinueType() {
    Root::IDataService* remote = ServicesManager::DataRemote();
    return remote ? remote->GetInt("ContinueType", 1) : 1;
}

bool HubVideoLoaded() {
    ServicesManager* hub = ServicesManager::Instance();
    return hub && hub->IsRewardLoaded();
}

} // namespace

// With type 1 and a video ready, n = 0 gives configuration 1 with the video and n = 1 gives
// configuration 1 for rubies. Type 0, or no video ready, gives configuration 0 for rubies at any
// n.
ContinuePopup::Offer ContinuePopup::ChooseOffer(int continueType, bool videoLoaded, int n) {
    if (continueType != 0 && videoLoaded) return {1, n == 0};
    return {0, false};
}

void ContinuePopup::OnEventRaise(GameEvent gameEvent, const Box&, const Params&) {
    switch (gameEvent) {
    case GameEvent::TEST_START_NEW:
        // Lets the next offer choose a configuration again; the count returns to 0 so that offers
        // start from the first entry.
        m_IsSetContinueConfig = false;
        m_ShopOpenedHere = false;
        if (Components::Continue) Components::Continue->continueCount = 0;
        break;
    case GameEvent::SHOW_CONTINUE: ShowContinueOld(); break;
    case GameEvent::CLICK_CONTINUE_RUBY: CheckRubyWhenContinueClickOld(); break;
    case GameEvent::CLOSE_CONTINUE:
        // Ignored while the popup is closed, since CloseContinue would raise a game over.
        if (IsOpen()) CloseContinue();
        break;
    case GameEvent::CLOSE_POPUP_SHOP:
        // The shop can close without having been opened from here; only a visit begun for lack of
        // rubies brings the offer back.
        if (!m_ShopOpenedHere) break;
        m_ShopOpenedHere = false;
        ShowContinueOld();
        break;
    case GameEvent::STOP_TIME_COUNT_CONTINUE:
        engine::Debug::Log("Stop time count");
        if (m_ContinueCountOld) m_ContinueCountOld->StopCount();
        break;
    case GameEvent::AFTER_CONTINUE_VIDEO_SKIP:
        if (m_ContinueCountOld && IsOpen()) m_ContinueCountOld->ResumeCount();
        break;
    default: break;
    }
}

int ContinuePopup::ContinueCountNow() const {
    return Components::Continue ? Components::Continue->continueCount : 0;
}

void ContinuePopup::ShowContinueOld() {
    const int n = ContinueCountNow();
    // A function set on the popup takes precedence over the remote value; the same goes for the
    // video check.
    const int continueType = m_ContinueType ? m_ContinueType() : RemoteContinueType();
    const bool videoLoaded = m_IsVideoLoaded ? m_IsVideoLoaded() : HubVideoLoaded();
    const Offer offer = ChooseOffer(continueType, videoLoaded, n);
    // Has to come before the test below, which reads the number of entries in the configuration in
    // use.
    SetContinueConfig(offer.configType == 1 ? m_ContinueConfigType1 : m_ContinueConfigType0);
    // No offer for this continue (three taken, or a configuration with fewer): the game is over.
    if (n >= 3 || n >= static_cast<int>(m_ContinueConfigOld.Contents.size())) {
        Raise(GameEvent::TEST_GAME_OVER);
        return;
    }
    if (m_ContinueRuby) m_ContinueRuby->SetActive(!offer.video);
    if (m_ContinueGroupVideo) m_ContinueGroupVideo->SetActive(offer.video);
    if (ContinueCount* count = m_ContinueCountOld.Get()) count->SetContinueContent(n);
    Show(true);
    if (ContinueCount* count = m_ContinueCountOld.Get()) count->StartCount();
    // Reopening after a shop visit or a new loss must not leave an older pulse running when the
    // handle is overwritten.
    KillPulse();
    engine::GameObject* pulsing = offer.video ? m_ContinueWatchVideo.Get() : m_ContinueRuby.Get();
    if (pulsing)
        m_ButtonTween = GeneralTween::TweeningButton(pulsing->transform(), engine::Vector3::one(), 1.1f, 0.3f,
                                                     engine::Ease::InQuad, engine::LoopType::Yoyo);
}

// The first configuration of a game stays for the whole game, so its prices never change.
void ContinuePopup::SetContinueConfig(const ContinueConfig& config) {
    if (m_IsSetContinueConfig) return;
    m_IsSetContinueConfig = true;
    m_ContinueConfigOld = config;
    // The count takes the configuration of each new game but keeps the callback from its first
    // Init; both callbacks close this same popup.
    if (ContinueCount* count = m_ContinueCountOld.Get()) count->Init(config, [this] { CloseContinue(); });
}

void ContinuePopup::CheckRubyWhenContinueClickOld() {
    const int n = ContinueCountNow();
    // The index is checked again because the click arrives as an event of its own, apart from the
    // offer that was shown.
    if (!IsOpen() || !m_UserData || n >= static_cast<int>(m_ContinueConfigOld.Contents.size())) return;
    const int price = m_ContinueConfigOld.Contents[static_cast<size_t>(n)].Price;
    if (m_UserData->Ruby < price) {
        // With 30 rubies and a price of 50 nothing is spent: the popup stays open with its
        // countdown stopped, and this flag makes CLOSE_POPUP_SHOP show the offer again.
        m_ShopOpenedHere = true;
        if (m_ContinueCountOld) m_ContinueCountOld->StopCount();
        KillPulse();
        Raise(GameEvent::OPEN_POPUP_SHOP, {PopupShopObjRaise::Continue});
        return;
    }
    // Paid before the event is raised, so that UPDATE_RUBY carries the new balance.
    m_UserData->Ruby -= price;
    Raise(GameEvent::UPDATE_RUBY, {static_cast<int>(m_UserData->Ruby)});
    ContinueAfterLoseOld();
}

// The mode controller reads the offer of the continue being granted, so the count grows after.
void ContinuePopup::ContinueAfterLoseOld() {
    Show(false);
    if (m_ContinueCountOld) m_ContinueCountOld->StopCount();
    KillPulse();
    Raise(GameEvent::CONTINUE_AFTER_LOSE, {m_ContinueConfigOld});
    if (Components::Continue) ++Components::Continue->continueCount;
}

void ContinuePopup::CloseContinue() {
    Show(false);
    // Stops the count on a refusal, so that it cannot run out later and raise a second game over.
    if (m_ContinueCountOld) m_ContinueCountOld->StopCount();
    Raise(GameEvent::TEST_GAME_OVER);
    KillPulse();
}

void ContinuePopup::Show(bool on) {
    if (engine::GameObject* popup = m_ContinuePopupOld.Get()) Layouts::ShowPopup(popup, on);
}

void ContinuePopup::KillPulse() { GeneralTween::StopTween(m_ButtonTween, false); }

void ContinuePopup::Raise(GameEvent gameEvent, const Params& param) {
    if (m_EventController) m_EventController->RaiseEvent(gameEvent, Box(this), param);
}

} // namespace Nalvo2
