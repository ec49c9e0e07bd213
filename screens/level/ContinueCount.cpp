/*
 * Runs a countdown in Update, draws it as a ring and animates the bomb beside it. Init supplies
 * the time and the callback, so it has to come before StartCount. StopCount and ResumeCount only
 * switch the counting flag, so the bomb's tweens go on through a pause.
 */
#include "screens/level/ContinueCount.h"

#include <climits>
#include <string>

#include "engine/object/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/tween_targets/TargetTweens.h"

namespace Nalvo2 {

void ContinueCount::Init(const ContinueConfig& config, std::function<void()> afterCountCallback) {
    m_Config = config;
    m_TimeWait = config.TimeWait;
    if (m_IsInit) return;
    m_IsInit = true;
    m_AfterCountCallback = std::move(afterCountCallback);
    if (engine::RectTransform* bomb = m_Bomb.Get()) {
        // The resting pose is read only on the first Init, before any tween of this class has
        // moved the bomb; a later reading could catch it in mid-swing.
        m_StartScale = bomb->localScale();
        m_StartPos = bomb->anchoredPosition();
    }
}

void ContinueCount::SetContinueContent(int continueCount) {
    const bool known = continueCount >= 0 && continueCount < static_cast<int>(m_Config.Contents.size());
    // A named local, so that the reference below stays valid when the index is out of range; the
    // price and texts then come from a default entry.
    const ContinueContent none;
    const ContinueContent& offer = known ? m_Config.Contents[static_cast<size_t>(continueCount)] : none;
    if (m_Price) m_Price->SetText(std::to_string(offer.Price));
    if (m_Content) m_Content->SetText(offer.Content);
    if (m_Title) m_Title->SetText(offer.Title);
}

void ContinueCount::StartCount() {
    m_TimeCount = m_TimeWait;
    m_Counting = true;
    if (m_CircleCount) m_CircleCount->SetFillAmount(1.0f);
    // Tweens of an earlier count must end before the pose is reset, or they would go on moving the
    // bomb beside the new ones.
    StopBomb();
    engine::RectTransform* bomb = m_Bomb.Get();
    if (!bomb) return;
    bomb->SetLocalScale(engine::Vector3::one());
    bomb->SetAnchoredPosition(m_StartPos);
    m_TweenScale = engine::Tweens::Scale(bomb, 1.1f, 0.3f)
                       .SetLoops(INT_MAX, engine::LoopType::Yoyo)
                       .SetEase(engine::Ease::InQuad)
                       .SetRecyclable(false);
    m_TweenMove = engine::TweenAnchorPosY(bomb, m_StartPos.y + 10.0f, 0.3f)
                      .SetLoops(INT_MAX, engine::LoopType::Yoyo)
                      .SetEase(engine::Ease::InQuad)
                      .SetRecyclable(false);
}

void ContinueCount::StopCount() { m_Counting = false; }

// With no time left the count stays stopped, so a finished countdown cannot call back a second
// time.
void ContinueCount::ResumeCount() { m_Counting = m_TimeCount > 0.0f; }

// The ring shows the time left; when none is left the callback runs once.
void ContinueCount::Update() {
    if (!m_Counting) return;
    if (m_TimeCount > 0.0f) {
        if (m_CircleCount && m_TimeWait > 0.0f) m_CircleCount->SetFillAmount(m_TimeCount / m_TimeWait);
        // The frame that uses up the time still returns here; the callback runs on the next
        // Update.
        m_TimeCount -= engine::Time::deltaTime();
        return;
    }
    // Cleared before the callback, so a StartCount made inside it is not undone.
    m_Counting = false;
    StopBomb();
    if (m_AfterCountCallback) m_AfterCountCallback();
}

void ContinueCount::StopBomb() {
    m_TweenScale.Kill(true);
    m_TweenMove.Kill(true);
}

void ContinueCount::OnDestroy() {
    m_TweenScale.Kill();
    m_TweenMove.Kill();
}

} // namespace Nalvo2
