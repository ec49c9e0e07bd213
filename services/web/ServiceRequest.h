#pragma once
// The web requests of the services: sent at once and awaited by a step routine on the runner
// (the services hub), so that a reply arriving after the hub is gone reaches nobody.
#include <functional>
#include <memory>
#include <string>

#include "engine/net/WebForm.h"
#include "engine/net/WebRequest.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace Root {

class ServiceRequest {
public:
    static constexpr double TIMEOUT_SECONDS = 15.0;
    using Callback = std::function<void(engine::WebRequest&)>;

    // host + path, or empty text (a request that fails at once) when the host is not configured
    // (empty, or still "embedded": the program did not start the stand-in it names).
    static std::string Url(const std::string& host, const std::string& path);

    // Every service request's time limit; tests shorten it.
    static void SetTimeout(double seconds);
    static double Timeout();

    static std::shared_ptr<engine::WebRequest> Get(const std::string& url);
    static std::shared_ptr<engine::WebRequest> Post(const std::string& url, const engine::WebForm& form);

    // Sends `request` and calls back once it completed. When the runner is gone or inactive
    // nothing can wait for the reply: the request is aborted and the callback is not called.
    // True when the routine runs.
    static bool Run(const engine::Ref<engine::Component>& runner, std::shared_ptr<engine::WebRequest> request,
                    Callback callback);
};

} // namespace Root
