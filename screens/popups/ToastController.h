#pragma once
// A short message that grows in, holds and shrinks away on game time (a paused game holds it):
// with the defaults it is gone 3.5 s after it starts. The same text while it shows changes
// nothing; another text starts it afresh.
#include <string>

#include "core/events/EventInterfaces.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Nalvo2 {

class ToastController : public engine::Component, public IEventListener {
public:
    engine::Ref<engine::Image> ToastImage;
    engine::Ref<engine::Text> ToastText;
    engine::Tween TweenerToast;
    float tweenTime = 0.5f;
    float tweenDuration = 4.0f;

    void OnEventRaise(GameEvent gameEvent, const Box& sender, const Params& param) override;
    void StartToast(const std::string& text);

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ToastController>(*this); }

private:
    engine::Routine Show();
    int m_Routine = 0;
};

} // namespace Nalvo2
