#pragma once
// The yes/no logout question, and the holder of the logout panels' parts.
#include <functional>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Selectable.h"

namespace Nalvo2 {

class ConfirmLogout : public engine::Component {
public:
    engine::Ref<engine::Button> m_YesBtn, m_NoBtn;

    // Each replaces every earlier listener of its button.
    void SetYesBtnAction(std::function<void()> action);
    void SetNoBtnAction(std::function<void()> action);

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ConfirmLogout>(*this); }
};

class LogoutUI : public engine::Component {
public:
    engine::Ref<engine::GameObject> m_ConfirmObj, m_DisconnectObj;
    engine::Ref<engine::Button> m_ConfirmYes, m_ConfirmNo, m_Continue;

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<LogoutUI>(*this); }
};

} // namespace Nalvo2
