#pragma once
// The nickname popup: an entry field with confirm and close buttons. The PvP ranking screen
// opens it, checks the entered name with IsNameOK on confirm and signs in with it.
#include <functional>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"

namespace Root {

class LoginGuestPopup final : public engine::Component {
public:
    static constexpr int MIN_LENGTH = 6;
    static constexpr int MAX_LENGTH = 12;

    engine::Ref<engine::Button> btnConfirm;
    engine::Ref<engine::Button> close;
    engine::Ref<engine::InputField> inputField;

    void Show();
    void Hide();
    // The confirm button runs `action` and nothing else.
    void SetOnConfirm(std::function<void()> action);
    // The trimmed entry is 6 to 12 characters, each an ASCII letter or digit. Otherwise the
    // first rule broken is logged and shown in an alert, and the answer is false.
    bool IsNameOK() const;
};

} // namespace Root
