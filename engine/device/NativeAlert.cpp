/*
 * Sends each alert to the installed presenter, or to the log when there is none.
 */
#include "engine/device/NativeAlert.h"

#include "engine/log/Debug.h"

namespace engine {
namespace {

NativeAlert::Presenter& Current() {
    static NativeAlert::Presenter presenter;
    return presenter;
}

} // namespace

void NativeAlert::Show(const std::string& title, const std::string& message, const std::string& button) {
    const AlertMessage alert{title, message, button};
    if (Current()) {
        Current()(alert);
        return;
    }
    Debug::Log("Alert: " + title + " - " + message + " [" + button + "]");
}

NativeAlert::Presenter NativeAlert::SetPresenter(Presenter presenter) {
    // Moved out before the new one goes in, so the caller can hand it back later to restore it.
    Presenter previous = std::move(Current());
    Current() = std::move(presenter);
    return previous;
}

} // namespace engine
