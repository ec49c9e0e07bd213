/*
 * Forwards slider input to the aim controller: Init hooks press, release and value changes to
 * handlers that each pass one setting on. Nothing is forwarded before Init has run, and the
 * handlers do nothing once the aim controller is gone.
 */
#include "gameplay/aim/NavigatorController.h"

#include "engine/object/GameObject.h"
#include "gameplay/aim/BallLinePreviewController.h"

namespace Nalvo2 {

// A second call would add the listeners again, and each input would then be handled twice.
void NavigatorController::Init(BallLinePreviewController* ballPreview) {
    m_BallPreview = ballPreview;
    m_Slider = gameObject()->GetComponent<engine::Slider>();
    m_Event = gameObject()->GetComponent<engine::EventTrigger>();
    if (engine::EventTrigger* trigger = m_Event.Get()) {
        // The callbacks hold a Ref and look the component up at each call, rather than keeping a
        // raw pointer that could outlive it.
        engine::Ref<NavigatorController> self(this);
        trigger->AddEntry(engine::EventTriggerType::PointerDown)
            .callback.AddListener([self](engine::PointerEventData&) {
                if (NavigatorController* nav = self.Get()) nav->OnPointerDown();
            });
        trigger->AddEntry(engine::EventTriggerType::PointerUp).callback.AddListener([self](engine::PointerEventData&) {
            if (NavigatorController* nav = self.Get()) nav->OnPointerUp();
        });
    }
    if (engine::Slider* slider = m_Slider.Get()) {
        engine::Ref<NavigatorController> self(this);
        slider->onValueChanged.AddListener([self](float value) {
            if (NavigatorController* nav = self.Get()) nav->OnValueChangeSlider(value);
        });
    }
}

void NavigatorController::OnPointerDown() {
    if (BallLinePreviewController* aim = m_BallPreview.Get()) aim->SetDragNavBar(true);
}

void NavigatorController::OnPointerUp() {
    if (BallLinePreviewController* aim = m_BallPreview.Get()) aim->SetDragNavBar(false);
}

void NavigatorController::OnValueChangeSlider(float value) {
    if (BallLinePreviewController* aim = m_BallPreview.Get()) aim->SetNavBarValue(value);
}

// Goes through the slider, so its handle and the aim controller's value return to 0 together.
void NavigatorController::ResetValue() {
    engine::Slider* slider = m_Slider.Get();
    if (slider && slider->value() != 0.0f) slider->SetValue(0.0f);
}

} // namespace Nalvo2
