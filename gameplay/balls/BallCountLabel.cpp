/*
 * Shows, hides and animates the ball count, doing nothing when the label is gone.
 */
#include "gameplay/balls/BallCountLabel.h"

#include "gameplay/balls/BallCountText.h"
#include "gameplay/balls/BallEntities.h"

namespace Nalvo2 {

void BallCountLabel::Show(int count) {
    engine::Text* label = m_Label.Get();
    if (!label) return;
    if (count <= 0 || !m_BallData) {
        SetObjectActive(label->gameObject(), false);
        return;
    }
    label->SetText(BallCountText(*m_BallData, count, m_ColorBallPreviewStr));
    SetObjectActive(label->gameObject(), true);
}

void BallCountLabel::Hide() {
    if (engine::Text* label = m_Label.Get()) SetObjectActive(label->gameObject(), false);
}

void BallCountLabel::CountUp(int current, int old) { m_CountUp.Start(IE_EffectAddBalls(current, old)); }

engine::Routine BallCountLabel::IE_EffectAddBalls(int current, int old) {
    // Stored before the first wait, so the next count-up starts from this target even if this one
    // is cut short.
    m_CurentBalls = current;
    if (current <= 0) {
        Show(0);
        co_return;
    }
    if (old >= current) {
        Show(current);
        co_return;
    }
    // The checks above leave current greater than old, so the divisor is at least 1. From 10 to 15
    // each step waits 0.1 s.
    float wait = ADD_BALLS_COUNT_UP_SECONDS / static_cast<float>(current - old);
    for (int n = old; n <= current; ++n) {
        // Asked again after each wait, so withdrawing the permission ends the count here.
        if (!m_IsEffectAddBallsRun) co_return;
        Show(n);
        if (n < current) co_await engine::WaitForSeconds(wait);
    }
}

} // namespace Nalvo2
