#pragma once
// Opens an address with the system's handler (a browser, the mail client, a store page). The
// desktop backend installs the handler; without one (headless) the address is only logged.
#include <functional>
#include <string>

namespace engine {

class UrlOpener {
public:
    using Handler = std::function<bool(const std::string& url)>;

    // True when the handler took it.
    static bool Open(const std::string& url);
    static void SetHandler(Handler handler);
    // The last address asked for, for tests.
    static const std::string& LastUrl();
    static void Reset();
};

} // namespace engine
