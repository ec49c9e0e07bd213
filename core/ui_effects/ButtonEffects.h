#pragma once
// Small button behaviours: a light strip sweeping across a button, and two-look switches.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace Nalvo2 {

// Sweeps its first child, a light strip, from fully left of the button to fully right, endlessly,
// on real time.
class LightBtnEffect : public engine::Component {
public:
    void Init();
    void StartEffect();
    void StopEffect();
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<LightBtnEffect>(*this); }

    engine::Ref<engine::RectTransform> m_ParentRT;
    engine::Ref<engine::RectTransform> m_ChildRT;
    float m_Time = 3.0f;
    engine::Ease m_EaseType = engine::Ease::Linear;
    engine::Tween m_Tween;
    engine::Vector3 m_StartPos;
    float m_StartPosX = 0.0f;
    float m_EndPosX = 0.0f;
};

class ButtonSound : public engine::Component {
public:
    void SetState(bool isSound);
    engine::Ref<engine::GameObject> m_OnState;
    engine::Ref<engine::GameObject> m_OffState;
};

class ButtonTut : public engine::Component {
public:
    void Init() { SetPressed(false); }
    void SetPressed(bool isPressed);
    engine::Ref<engine::GameObject> m_Normal;
    engine::Ref<engine::GameObject> m_Pressed;
};

} // namespace Nalvo2
