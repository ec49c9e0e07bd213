#pragma once
// The device's message box: a title, a message and one button. The desktop window shows it over
// the game; without a window (headless, tests) it is written to the log. Main thread only.
#include <functional>
#include <string>

namespace engine {

struct AlertMessage {
    std::string title;
    std::string message;
    std::string button;
};

class NativeAlert {
public:
    using Presenter = std::function<void(const AlertMessage&)>;

    static void Show(const std::string& title, const std::string& message, const std::string& button);
    // Replaces how alerts are shown (the window installs its own; tests record them). None puts
    // the log back. Returns the presenter it replaced.
    static Presenter SetPresenter(Presenter presenter);
};

} // namespace engine
