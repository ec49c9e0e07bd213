/*
 * Flashes a warning strip by looping tweens on the main sprite and on each child sprite. Play
 * collects the sprites and fits the width once, starts the main pulse, then leaves BlinkChildren
 * to start the children one after another. Each tween carries the instance id of its sprite's
 * object, and Stop uses those ids to find and kill them, as no tween handles are kept.
 */
#include "core/warnings/AlarmEffect.h"

#include <climits>

#include "core/helpers/CameraHelper.h"
#include "core/helpers/TransformHelper.h"
#include "engine/object/GameObject.h"
#include "engine/object/Routine.h"
#include "engine/tween/Tweens.h"
#include "engine/tween_targets/TargetTweens.h"

namespace Nalvo2 {

void AlarmEffect::Play() {
    // The main sprite also marks the setup as done. On an object without one the setup runs at
    // each play, hence the clearing of the child list.
    if (!m_Render) {
        m_Render = gameObject()->GetComponent<engine::SpriteRenderer>();
        m_SubRenders.clear();
        for (int i = 0; i < transform()->childCount(); ++i)
            m_SubRenders.emplace_back(transform()->GetChild(i)->gameObject()->GetComponent<engine::SpriteRenderer>());
        if (m_Render) {
            engine::Vector3 scale = transform()->localScale();
            engine::Vector2 cell{CameraHelper::MainCamWidth(), scale.y * m_Render->bounds().size().y};
            engine::Vector3 fit = TransformHelper::GetScaleSpriteFit(m_Render->sprite(), cell, 1, 1, 0.0f, 0.0f);
            // Keeps the proportions set in the scene: a scale of (2, 1) has ratio 0.5, so a fitted
            // x of 6 gives y 3. A zero x scale falls back to 1.
            float ratio = scale.x != 0.0f ? scale.y / scale.x : 1.0f;
            transform()->SetLocalScale({fit.x, ratio * fit.x, fit.z});
        }
    }
    gameObject()->SetActive(true);
    if (m_Render) {
        m_Render->SetColor(m_AlertColor);
        engine::TweenColor(m_Render.Get(), m_AlertColorFade, m_AlertTime)
            .SetEase(m_AlertEase)
            .SetLoops(INT_MAX, engine::LoopType::Yoyo)
            .SetId(m_Render->gameObject()->GetInstanceID());
    }
    StartRoutine(BlinkChildren());
}

engine::Routine AlarmEffect::BlinkChildren() {
    // The routine walks its own copy, so a change to the member list during a wait cannot break
    // the loop.
    std::vector<engine::Ref<engine::SpriteRenderer>> children = m_SubRenders;
    // Four children and 0.4 s start 0.1 s apart; the empty case avoids a division by zero.
    const double stagger = children.empty() ? 0.0 : m_SubAlertTime / static_cast<double>(children.size());
    for (auto& child : children) {
        if (child) {
            child->SetColor(m_SubAlertColorFade);
            // The cycle ends at the alpha it began with, so restarting shows no jump. Only alpha
            // is animated: red, green and blue stay those of the fade colour set above.
            engine::Tweens::NewSequence()
                .Append(engine::TweenFade(child.Get(), m_SubAlertColor.a, m_SubAlertTime).SetEase(m_SubAlertEase))
                .Append(engine::TweenFade(child.Get(), m_SubAlertColorFade.a, m_SubAlertTime).SetEase(m_SubAlertEase))
                .SetLoops(INT_MAX, engine::LoopType::Restart)
                .SetId(child->gameObject()->GetInstanceID());
        }
        // A child without a sprite still uses up its turn, which keeps the wave's rhythm.
        co_await engine::WaitForSeconds(stagger);
    }
}

void AlarmEffect::Stop() {
    if (!m_Render) return;
    // Stopped before the kills, so that a wave still under way cannot start further blinks
    // afterwards.
    StopAllRoutines();
    engine::Tweens::Kill(m_Render->gameObject()->GetInstanceID(), false);
    for (auto& child : m_SubRenders)
        if (child) engine::Tweens::Kill(child->gameObject()->GetInstanceID(), false);
    gameObject()->SetActive(false);
}

} // namespace Nalvo2
