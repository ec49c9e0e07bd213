/*
 * Plays the effect by restarting one sequence on a scene object that is reused for each show.
 * FindText has to run before Show, or the object still grows and rises but no text is set or
 * faded.
 */
#include "gameplay/aim/AddBallTextEffect.h"

#include "engine/object/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween_targets/TargetTweens.h"

namespace Nalvo2 {

void AddBallTextEffect::FindText() {
    if (engine::RectTransform* fx = m_Source.effect.Get())
        m_Text = fx->gameObject()->GetComponentInChildren<engine::Text>(true);
}

void AddBallTextEffect::Show(engine::RectTransform* from, int n) {
    engine::RectTransform* fx = m_Source.effect.Get();
    if (n <= 0 || !fx) return;
    // The running sequence would go on writing the same scale, alpha and position that are reset
    // below.
    m_Tween.Kill();
    fx->gameObject()->SetActive(true);
    engine::Vector2 start = from ? from->anchoredPosition() : fx->anchoredPosition();
    fx->SetAnchoredPosition(start);
    fx->SetLocalScale({0, 1, 1});
    engine::Text* text = m_Text.Get();
    if (text) {
        // The last run faded the alpha to 0, so it is restored too.
        text->SetText(AmountText(n));
        text->SetAlpha(0.8f);
    }
    float time = m_Source.time;
    engine::Sequence seq = engine::Tweens::NewSequence();
    seq.Append(engine::Tweens::Scale(fx, engine::Vector3::one(), time).SetEase(m_Source.curve));
    if (text) seq.Join(engine::TweenFade(text, 0.0f, time));
    seq.Join(engine::TweenAnchorPosY(fx, start.y + m_Source.rise, time));
    m_Tween = seq;
}

} // namespace Nalvo2
