#pragma once
// The consent panel: a panel object shown by the services hub for players in the consent
// region, with a deny and an accept button.
#include <functional>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace Root {

// An answer button of the panel: the listeners its click runs, in the order added.
class GdprButton {
public:
    void AddListener(std::function<void()> listener) { listeners.push_back(std::move(listener)); }
    size_t listenerCount() const { return listeners.size(); }
    // The player's click (scripted input and tests press it from code).
    void Click() const;

private:
    std::vector<std::function<void()>> listeners;
};

class GdprUI final : public engine::Component {
public:
    engine::Ref<engine::GameObject> panel;
    GdprButton denyBtn;
    GdprButton acceptBtn;

    bool IsShown() const { return panel && panel->activeSelf(); }
};

} // namespace Root
