/*
 * Fills and animates one result panel. Init resolves the parts and must run before Show, which
 * works only from the stored references and the reward height read there. Show writes the two
 * counts and starts two tweens, whose handles StopAllTween later uses to end them. A part that was
 * not found just has its step left out.
 */
#include "screens/modes/ClassicResultUI.h"

#include <string>

#include "core/helpers/RubyFormat.h"
#include "core/ui_effects/GeneralTween.h"
#include "engine/log/Debug.h"

namespace Nalvo2 {
namespace {

// Gives null for a null parent or an index out of range, so lookups can be chained with no check
// between them.
engine::Transform* ChildOf(engine::Transform* parent, int index) {
    return parent && index >= 0 && index < parent->childCount() ? parent->GetChild(index)
                                                                                     : nullptr;
}

} // namespace

// REWARD {5, 1} goes to content child 5 and then to its child 1, while RETRY {7, -1} stops at
// content child 7.
engine::GameObject* ClassicResultUI::Find(Path path) const {
    engine::Transform* at = ChildOf(ChildOf(transform(), CONTENT), path.child);
    if (path.grandchild >= 0) at = ChildOf(at, path.grandchild);
    return at ? at->gameObject() : nullptr;
}

void ClassicResultUI::Init() {
    auto need = [this](Path path, const char* what) {
        engine::GameObject* obj = Find(path);
        if (!obj) engine::Debug::LogError(std::string("Classic result panel ") + gameObject()->name() + ": no " + what);
        return obj;
    };
    auto textOf = [](engine::GameObject* obj) { return obj ? obj->GetComponent<engine::Text>() : nullptr; };
    auto rectOf = [](engine::GameObject* obj) {
        return obj ? dynamic_cast<engine::RectTransform*>(obj->transform()) : nullptr;
    };
    // Only a missing object is logged; one that lacks the wanted component gives null here without
    // a log line.
    m_Ruby = textOf(need(RUBY, "ruby text"));
    m_BestTurn = textOf(need(BEST_TURN, "best-turn text"));
    m_CurrentTurn = textOf(need(CURRENT_TURN, "current-turn text"));
    m_RewardObj = rectOf(need(REWARD, "reward object"));
    m_RetryBtn = rectOf(need(RETRY, "retry button"));
    m_RemoveAds = need(REMOVE_ADS, "remove-ads object");
    // Read while no tween from Show has moved the object yet, since this height is handed to every
    // reward tween.
    if (m_RewardObj) m_RewardYPos = m_RewardObj->anchoredPosition().y;
}

void ClassicResultUI::Show(int best, int score, bool) {
    if (m_BestTurn) m_BestTurn->SetText(std::to_string(best));
    if (m_CurrentTurn) m_CurrentTurn->SetText(std::to_string(score));
    if (m_RetryBtn)
        m_ButtonTween = GeneralTween::TweeningButton(m_RetryBtn.Get(), engine::Vector3::one(), 1.1f, 0.3f,
                                                     engine::Ease::InQuad, engine::LoopType::Yoyo);
    if (m_RewardObj) m_RewardTween = GeneralTween::TweeningReward(m_RewardObj.Get(), m_RewardYPos);
}

void ClassicResultUI::UpdateRuby(int value) {
    // Looks the text up again while the reference is empty, so a ruby update also works before
    // Init.
    if (!m_Ruby)
        if (engine::GameObject* obj = Find(RUBY)) m_Ruby = obj->GetComponent<engine::Text>();
    if (m_Ruby) m_Ruby->SetText(RubyFormat::GetRubyFormat(value));
}

void ClassicResultUI::StopAllTween() {
    GeneralTween::StopTween(m_RewardTween, false);
    GeneralTween::StopTween(m_ButtonTween, false);
}

void ClassicResultUI::ShowRemoveAdsBtn(bool) {
    if (m_RemoveAds) m_RemoveAds->SetActive(false);
}

} // namespace Nalvo2
