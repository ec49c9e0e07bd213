#pragma once
// The continue popup's price, text and countdown ring. Driven by direct calls from the popup's
// controller; the countdown runs on game time and calls back once when it runs out.
#include <functional>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/modes/ContinueConfig.h"

namespace Nalvo2 {

class ContinueCount : public engine::Component {
public:
    // Scene parts, bound by the popup's builder.
    engine::Ref<engine::Image> m_CircleCount;
    engine::Ref<engine::Text> m_Price, m_Content, m_Title;
    engine::Ref<engine::RectTransform> m_Bomb;

    // Every call sets the configuration and the full time; the first also keeps the callback.
    void Init(const ContinueConfig& config, std::function<void()> afterCountCallback);
    // Price and text of the offer for the continue `continueCount` of this game (none: blank).
    void SetContinueContent(int continueCount);
    void StartCount();
    // The time left stays; ResumeCount goes on from it.
    void StopCount();
    void ResumeCount();

    bool IsCounting() const { return m_Counting; }
    float TimeLeft() const { return m_TimeCount; }
    float TimeWait() const { return m_TimeWait; }

    void Update() override;
    void OnDestroy() override;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ContinueCount>(*this); }

private:
    void StopBomb();

    ContinueConfig m_Config;
    float m_TimeWait = 0.0f;
    float m_TimeCount = 0.0f;
    bool m_Counting = false;
    bool m_IsInit = false;
    std::function<void()> m_AfterCountCallback;
    engine::Tween m_TweenScale, m_TweenMove;
    engine::Vector3 m_StartScale = engine::Vector3::one();
    engine::Vector2 m_StartPos;
};

} // namespace Nalvo2
