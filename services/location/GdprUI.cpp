#include "services/location/GdprUI.h"

namespace Root {

void GdprButton::Click() const {
    // A listener may add another; the new one hears the next click.
    const std::vector<std::function<void()>> snapshot = listeners;
    for (const auto& listener : snapshot)
        if (listener) listener();
}

} // namespace Root
