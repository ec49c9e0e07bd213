#pragma once
// A handle to a component through one of its interfaces: reads as none once the component is
// destroyed, like Ref, without a cast at every use.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {

template <class I>
class InterfaceRef {
public:
    InterfaceRef() = default;
    InterfaceRef(std::nullptr_t) {}
    // A component that does not implement I gives none.
    InterfaceRef(Component* component) : component_(component), interface_(dynamic_cast<I*>(component)) {
        if (!interface_) component_ = nullptr;
    }
    template <class C, class = std::enable_if_t<std::is_base_of_v<Component, C> && std::is_convertible_v<C*, I*>>>
    InterfaceRef(C* component) : component_(component), interface_(component) {}

    I* Get() const { return component_ ? interface_ : nullptr; }
    I* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    Ref<Component> component_;
    I* interface_ = nullptr;
};

} // namespace engine
