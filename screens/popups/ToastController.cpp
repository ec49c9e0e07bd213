/*
 * Shows the text carried by a SHOW_TOAST event by growing the toast image's height from zero,
 * holding it, shrinking it and switching it off. StartToast stops the running routine and tween
 * before it starts Show, because an older timer left running would hide the newer message early.
 */
#include "screens/popups/ToastController.h"

#include "engine/object/GameObject.h"
#include "engine/object/Routine.h"
#include "engine/tween/Tweens.h"

namespace Nalvo2 {

void ToastController::OnEventRaise(GameEvent gameEvent, const Box&, const Params& param) {
    if (gameEvent != GameEvent::SHOW_TOAST || param.empty()) return;
    if (const std::string* text = param[0].TryGet<std::string>()) StartToast(*text);
}

void ToastController::StartToast(const std::string& text) {
    if (!ToastImage || !ToastText) return;
    engine::GameObject* toast = ToastImage->gameObject();
    if (toast->activeSelf() && ToastText->text() == text) return;
    if (m_Routine) StopRoutine(m_Routine);
    m_Routine = 0;
    TweenerToast.Kill();
    ToastText->SetText(text);
    engine::Transform* t = toast->transform();
    t->SetLocalScale({t->localScale().x, 0.0f, 0.0f});
    toast->SetActive(true);
    m_Routine = StartRoutine(Show());
}

engine::Routine ToastController::Show() {
    engine::Transform* t = ToastImage->transform();
    TweenerToast = engine::Tweens::ScaleY(t, 1.0f, tweenTime);
    // This wait starts together with the growth, not after it: 4 - 2 * 0.5 = 3 s by default, the
    // first 0.5 s of them spent growing.
    co_await engine::WaitForSeconds(tweenDuration - 2.0f * tweenTime);
    TweenerToast = engine::Tweens::ScaleY(t, 0.0f, tweenTime);
    co_await engine::WaitForSeconds(tweenTime);
    m_Routine = 0;
    ToastImage->gameObject()->SetActive(false);
}

} // namespace Nalvo2
