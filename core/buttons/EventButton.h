#pragma once
// Button behaviours that raise an authored event when the button on their object is clicked,
// with the button's object as the sender and a fresh parameter array per click.
#include <vector>

#include "core/driver/EventController.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace Nalvo2 {

// Who opened the popup shop.
enum class PopupShopObjRaise : int { NoAction = 0, Playing = 1, Continue = 2 };

class EventButtonBase : public engine::Component {
public:
    void Start() override;
    // What the click does; the button's click listener calls it.
    void OnClick();

    engine::Ref<EventController> m_EventControl;
    GameEvent m_EventUI = GameEvent::PLAY;

protected:
    virtual Params MakeParams() const = 0;
    // Only the two plain kinds look the scene's controller up themselves.
    virtual bool FindsControllerItself() const { return false; }
};

class EventButton : public EventButtonBase {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<EventButton>(*this); }

protected:
    Params MakeParams() const override { return {}; }
    bool FindsControllerItself() const override { return true; }
};

class EventButtonIntParam : public EventButtonBase {
public:
    int m_Param = 0;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<EventButtonIntParam>(*this); }

protected:
    Params MakeParams() const override { return {m_Param}; }
    bool FindsControllerItself() const override { return true; }
};

class EventButtonLevel : public EventButtonBase {
public:
    int levelIndex = 0;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<EventButtonLevel>(*this); }

protected:
    Params MakeParams() const override { return {levelIndex}; }
};

class EventButtonPopupShop : public EventButtonBase {
public:
    PopupShopObjRaise ObjRaise = PopupShopObjRaise::NoAction;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<EventButtonPopupShop>(*this); }

protected:
    Params MakeParams() const override { return {ObjRaise}; }
};

// Developer test buttons: their parameters are fixed test values set at start.
class EventButtonSimpleParam : public EventButtonBase {
public:
    void Start() override;
    Box m_Param;

protected:
    Params MakeParams() const override { return {m_Param}; }
};

class EventButtonMultiParam : public EventButtonBase {
public:
    void Start() override;
    std::vector<Box> m_Params;

protected:
    // One element: the list itself.
    Params MakeParams() const override { return {m_Params}; }
};

} // namespace Nalvo2
