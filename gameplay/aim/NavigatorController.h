#pragma once
// The aim's fine-tune slider below the play area: it tells the aim controller when it is
// pressed and released and passes each value on; the value is the cosine of the aim angle, so
// its middle, 0, aims straight up.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Slider.h"

namespace Nalvo2 {

class BallLinePreviewController;

class NavigatorController : public engine::Component {
public:
    // Once, from the aim controller: finds the slider and the trigger on this object and hangs
    // the three handlers on them.
    void Init(BallLinePreviewController* ballPreview);
    void OnPointerDown();
    void OnPointerUp();
    void OnValueChangeSlider(float value);
    // Back to 0 when it is not there already (the value-changed handler passes the 0 on).
    void ResetValue();

    engine::Ref<engine::Slider> m_Slider;
    engine::Ref<engine::EventTrigger> m_Event;
    engine::Ref<BallLinePreviewController> m_BallPreview;
};

} // namespace Nalvo2
