#pragma once
// The main menu's page strip: while a finger drags, the strip follows it (moved by the scroll
// view it sits on, held within its bounds); on release a swipe longer than 15/159 of the screen
// width turns one page, and every frame the strip, the bottom bar's selected tab and the bar's
// separator lines glide a fraction (dt x 8) towards the current page, never snapping.
// Lists on the pages hand their sideways drags here (IDragHandOff).
#include <vector>

#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Nalvo2 {

// What hears the page a swipe chose (the screen controller).
class IChooseSwipeTab {
public:
    virtual ~IChooseSwipeTab() = default;
    virtual void ChooseTabBySwipeIndex(int index) = 0;
};

class SwipeMenu : public engine::Component,
                  public engine::IDragHandOff,
                  public engine::IBeginDragTarget,
                  public engine::IDragTarget,
                  public engine::IEndDragTarget {
public:
    static constexpr float SPEED = 8.0f;
    // A swipe counts past this many 159ths of the screen width.
    static constexpr float SWIPE_UNITS = 159.0f;
    static constexpr float SWIPE_THRESHOLD = 15.0f;

    engine::Ref<engine::RectTransform> m_ContentPanel;
    std::vector<engine::Ref<engine::RectTransform>> m_Tabs;
    engine::Ref<engine::RectTransform> m_Center;
    std::vector<engine::Ref<engine::RectTransform>> m_Lines;
    std::vector<float> m_TabsPos;
    bool IsDragging = false;
    float m_TabDistance = 0.0f;
    int MinTabIndex = 2;
    float m_SizeTab = 0.0f;
    int m_TabLength = 0;

    void Init(IChooseSwipeTab* screenController);
    void SetBotTab(engine::RectTransform* bigTabMove, std::vector<engine::Vector2> bigTabPos);
    void SetLine(std::vector<engine::Ref<engine::RectTransform>> lineRect, std::vector<std::vector<engine::Vector2>> linePos);
    void SetMixTabIndex(int index) { MinTabIndex = index; }

    // The drag entry points: the strip's own drags and those the page lists hand on.
    void StartDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void StopDrag(engine::PointerEventData& data) override;
    void ChildDragEnded() override { IsDragging = false; }

    void OnBeginDrag(engine::PointerEventData& data) override { StartDrag(data); }
    void OnEndDrag(engine::PointerEventData& data) override { StopDrag(data); }

    void Update() override;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<SwipeMenu>(*this); }

    engine::Vector2 MinPos() const { return m_MinPos; }
    engine::Vector2 MaxPos() const { return m_MaxPos; }

private:
    IChooseSwipeTab* m_ScreenController = nullptr;
    engine::Vector2 startPos;
    engine::Vector2 m_MinPos, m_MaxPos;
    std::vector<engine::Vector2> m_BigTabIconPos;
    engine::Ref<engine::RectTransform> m_BigTabMove;
    std::vector<std::vector<engine::Vector2>> m_LinePos;
    std::vector<engine::Ref<engine::RectTransform>> m_LineRect;
};

} // namespace Nalvo2
