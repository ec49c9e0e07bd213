#pragma once
// The consent panel: a panel object shown by the services hub for players in the consent
// region, with a deny and an accept button.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Root {

class GdprUI final : public engine::Component {
public:
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Button> denyBtn;
    engine::Ref<engine::Button> acceptBtn;
    engine::Ref<engine::Text> txtFBDeepLink;

    bool IsShown() const { return panel && panel->activeSelf(); }
};

} // namespace Root
