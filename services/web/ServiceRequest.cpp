/*
 * Builds service URLs and requests, then runs a request on a component's routine. Get and Post
 * stamp the current time limit on a request; Run sends it and leaves the wait and the callback to
 * ServerHelper's routine.
 */
#include "services/web/ServiceRequest.h"

#include "core/web/ServerHelper.h"
#include "engine/log/Debug.h"
#include "services/config/ServicesConfig.h"

namespace Root {
namespace {

double& TimeoutSetting() {
    static double seconds = ServiceRequest::TIMEOUT_SECONDS;
    return seconds;
}

} // namespace

void ServiceRequest::SetTimeout(double seconds) { TimeoutSetting() = seconds; }
double ServiceRequest::Timeout() { return TimeoutSetting(); }

std::string ServiceRequest::Url(const std::string& host, const std::string& path) {
    if (host.empty() || host == ServicesConfig::EMBEDDED_HOST) return {};
    // Drops one slash when both sides bring one: "host/" and "/a" give "host/a". None is added
    // when both lack it: "host" and "a" give "hosta".
    if (!host.empty() && host.back() == '/' && !path.empty() && path.front() == '/') return host + path.substr(1);
    return host + path;
}

std::shared_ptr<engine::WebRequest> ServiceRequest::Get(const std::string& url) {
    auto request = engine::WebRequest::Get(url);
    // Copied at creation, so a later SetTimeout does not touch this request.
    request->timeout = Timeout();
    return request;
}

std::shared_ptr<engine::WebRequest> ServiceRequest::Post(const std::string& url, const engine::WebForm& form) {
    auto request = engine::WebRequest::Post(url, form);
    request->timeout = Timeout();
    return request;
}

bool ServiceRequest::Run(const engine::Ref<engine::Component>& runner, std::shared_ptr<engine::WebRequest> request,
                         Callback callback) {
    // Only a warning: with an active runner the request still takes the path below, callback
    // included.
    if (request->url.empty()) engine::Debug::LogWarning("Web request not sent: its service host is not configured");
    engine::Component* owner = runner.Get();
    if (!owner || !owner->isActiveAndEnabled()) {
        engine::Debug::LogWarning("Web request " + request->LogName() +
                                  " dropped: no active services object to run it");
        request->Abort();
        return false;
    }
    // Sent before the next line moves the pointer away, which leaves request empty.
    request->Send();
    return owner->StartRoutine(Nalvo2::ServerHelper::IERequestHTTP(std::move(request), std::move(callback))) != 0;
}

} // namespace Root
