/*
 * Runs the sweep of a light strip over a button and switches buttons between two looks. The strip
 * needs Init before StartEffect, because Init finds the strip and works out both ends of its path
 * from the sizes at that moment; a later resize needs another Init.
 */
#include "core/ui_effects/ButtonEffects.h"

#include <climits>

#include "engine/object/GameObject.h"
#include "engine/tween_targets/TargetTweens.h"

namespace Nalvo2 {

void LightBtnEffect::Init() {
    m_ParentRT = dynamic_cast<engine::RectTransform*>(transform());
    engine::Transform* strip = transform()->GetChild(0);
    m_ChildRT = strip ? dynamic_cast<engine::RectTransform*>(strip) : nullptr;
    if (!m_ParentRT || !m_ChildRT) return;
    float parentWidth = m_ParentRT->sizeDelta().x;
    float stripWidth = m_ChildRT->sizeDelta().x;
    engine::Vector2 anchored = m_ChildRT->anchoredPosition();
    // A button 200 wide with a strip 40 wide gives a path from -140 to 140, so a centred strip is
    // wholly outside the button at both ends.
    m_StartPosX = -(parentWidth / 2.0f) - stripWidth;
    m_StartPos = {m_StartPosX, anchored.y, 0.0f};
    m_EndPosX = parentWidth / 2.0f + stripWidth;
}

void LightBtnEffect::StartEffect() {
    if (!m_ChildRT) return;
    // Put back to the left end first, as StopEffect leaves the strip wherever the kill caught it.
    m_ChildRT->SetAnchoredPosition(m_StartPos.xy());
    m_Tween = engine::TweenAnchorPosX(m_ChildRT.Get(), m_EndPosX, m_Time)
                  .SetEase(m_EaseType)
                  .SetUpdate(true)
                  .SetLoops(INT_MAX, engine::LoopType::Restart);
}

void LightBtnEffect::StopEffect() { m_Tween.Kill(false); }

// Exactly one of the two objects is shown; either may be unset.
void ButtonSound::SetState(bool isSound) {
    if (m_OnState) m_OnState->SetActive(isSound);
    if (m_OffState) m_OffState->SetActive(!isSound);
}

void ButtonTut::SetPressed(bool isPressed) {
    if (m_Pressed) m_Pressed->SetActive(isPressed);
    if (m_Normal) m_Normal->SetActive(!isPressed);
}

} // namespace Nalvo2
