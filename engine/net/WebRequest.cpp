/*
 * Carries a web request from setup to its single completion. Send checks the method and address,
 * copies the settings into a WebTransferSetup and starts it on the client's worker; a failed
 * check, or an abort before sending, skips the worker. Every outcome passes through CompleteLater,
 * which posts it to the main thread queue, where Complete fills in the result fields and runs the
 * callback. stage_ moves from Created to Sent to Done and never back, which keeps sending and
 * completion to one time each.
 */
#include "engine/net/WebRequest.h"

#include "engine/async/MainThreadQueue.h"
#include "engine/log/Debug.h"
#include "engine/net/CurlWorker.h"
#include "engine/net/WebClient.h"
#include "engine/net/WebLogName.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

// RFC 9110 token: what a method or a header name may be made of.
bool IsToken(std::string_view text) {
    if (text.empty()) return false;
    return std::all_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        // strchr also finds the NUL that ends its set, so a NUL byte has to be ruled out first.
        return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') ||
               (u != 0 && std::strchr("!#$%&'*+-.^_`|~", c) != nullptr);
    });
}

// The explicit length 3 keeps the NUL in the set; a plain literal would end before it.
bool HasLineBreakOrNul(std::string_view text) { return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Rounds up so that a tiny positive limit doesn't turn into 0, which means no limit: 0.0004 s
// becomes 1 ms, 1.5 s becomes 1500 ms. The negated test also sends NaN to 0, and the cap keeps the
// cast to long within range.
long TimeoutMs(double seconds) {
    if (!(seconds > 0)) return 0;
    const double ms = std::ceil(seconds * 1000.0);
    return ms >= static_cast<double>(LONG_MAX / 2) ? LONG_MAX / 2 : std::max(1L, static_cast<long>(ms));
}

// The server's own status line when it is plain text, so that the message reads like
// "HTTP/1.1 404 Not Found"; otherwise just the code.
std::string HttpError(const WebTransferOutcome& outcome) {
    const std::string& line = outcome.statusLine;
    const bool printable = !line.empty() && std::all_of(line.begin(), line.end(), [](char c) {
        return static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x7f;
    });
    if (printable && line.find(std::to_string(outcome.responseCode)) != std::string::npos) return line;
    return "HTTP error " + std::to_string(outcome.responseCode);
}

} // namespace

WebRequest::WebRequest(std::string url_, std::string method_) : url(std::move(url_)), method(std::move(method_)) {}

std::shared_ptr<WebRequest> WebRequest::Create(std::string url, std::string method) {
    return std::shared_ptr<WebRequest>(new WebRequest(std::move(url), std::move(method)));
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) { return Create(std::move(url), "GET"); }

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, const WebForm& form) {
    return Post(std::move(url), form.Encode(), WebForm::CONTENT_TYPE);
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body, std::string contentType) {
    auto request = Create(std::move(url), "POST");
    request->SetBody(std::move(body), contentType);
    return request;
}

std::shared_ptr<WebRequest> WebRequest::Put(std::string url, std::string body, std::string contentType) {
    auto request = Create(std::move(url), "PUT");
    request->SetBody(std::move(body), contentType);
    return request;
}

std::shared_ptr<WebRequest> WebRequest::Delete(std::string url) { return Create(std::move(url), "DELETE"); }

std::string WebRequest::LogName() const { return logName.empty() ? WebLogName(method, url) : method + " " + logName; }

bool WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
    if (!IsToken(name) || HasLineBreakOrNul(value)) {
        Debug::LogError("WebRequest " + LogName() + ": refused a malformed request header");
        return false;
    }
    // Names are compared without case, so setting "content-type" after "Content-Type" replaces the
    // value but keeps the first spelling and position.
    for (auto& [existing, existingValue] : requestHeaders_) {
        if (EqualsIgnoringCase(existing, name)) {
            existingValue = value;
            return true;
        }
    }
    requestHeaders_.emplace_back(name, value);
    return true;
}

void WebRequest::SetBody(std::string body, const std::string& contentType) {
    body_ = std::move(body);
    // Set even for an empty body, so that the transfer can tell an empty body from none.
    hasBody_ = true;
    if (!contentType.empty()) SetRequestHeader("Content-Type", contentType);
}

void WebRequest::Send(Callback onDone) { Send(WebClient::Shared(), std::move(onDone)); }

void WebRequest::Send(WebClient& client, Callback onDone) {
    if (stage_ != Stage::Created) {
        Debug::LogWarning("WebRequest " + LogName() + " was already sent; sending again is refused");
        return;
    }
    // The stage moves on before validation, so a request that fails the check is used up too.
    stage_ = Stage::Sent;
    onDone_ = std::move(onDone);

    if (std::string problem = ValidationError(); !problem.empty()) {
        WebTransferOutcome failed;
        failed.status = WebTransferStatus::TransportFailed;
        failed.error = std::move(problem);
        // Even a failure known at once goes through the queue, so the callback never runs inside
        // Send.
        CompleteLater(std::move(failed));
        return;
    }

    WebTransferSetup setup;
    setup.url = url;
    setup.method = method;
    setup.headers = requestHeaders_;
    setup.body = body_;
    setup.hasBody = hasBody_;
    setup.timeoutMs = TimeoutMs(timeout);

    // Held weakly: a request doesn't keep the worker alive, and Abort finds nothing to cancel once
    // it is gone.
    worker_ = client.worker_;
    // The captured self keeps the request alive until its outcome is delivered, even if the caller
    // drops its pointer.
    transferId_ = client.worker_->Start(std::move(setup), [self = shared_from_this()](WebTransferOutcome outcome) {
        self->CompleteLater(std::move(outcome));
    });
}

void WebRequest::Abort() {
    if (stage_ == Stage::Done || abortRequested_) return;
    abortRequested_ = true;
    if (stage_ == Stage::Created) {
        // Leaving Created makes a later Send be refused; the default outcome posted next has
        // status Aborted.
        stage_ = Stage::Sent;
        CompleteLater(WebTransferOutcome{});
        return;
    }
    if (auto worker = worker_.lock()) worker->Cancel(transferId_);
}

std::string WebRequest::GetResponseHeader(std::string_view name) const {
    for (const auto& [key, value] : responseHeaders)
        if (EqualsIgnoringCase(key, name)) return value;
    return {};
}

std::string WebRequest::ValidationError() const {
    if (!IsToken(method)) return "Invalid request method";
    if (url.empty() || HasLineBreakOrNul(url)) return "Malformed URL";
    return {};
}

// Runs on whichever thread the outcome is known on; the request itself is touched on the main thread only.
void WebRequest::CompleteLater(WebTransferOutcome outcome) {
    MainThreadQueue::Shared().Post([self = shared_from_this(), outcome = std::move(outcome)]() mutable {
        self->Complete(std::move(outcome));
    });
}

void WebRequest::Complete(WebTransferOutcome outcome) {
    if (stage_ == Stage::Done) return;
    stage_ = Stage::Done;
    // Cancel does nothing for a transfer that has already ended, so a full reply may still arrive
    // here after Abort; it is swapped for an empty aborted outcome.
    if (abortRequested_) outcome = WebTransferOutcome{};

    switch (outcome.status) {
    case WebTransferStatus::Finished:
        responseCode = outcome.responseCode;
        text = std::move(outcome.body);
        responseHeaders = std::move(outcome.headers);
        // Codes below 400 count as success, including a 3xx reply that gets this far.
        if (responseCode >= 400) {
            result = WebRequestResult::ProtocolError;
            error = HttpError(outcome);
            Debug::LogWarning("WebRequest " + LogName() + " failed: " + error);
        } else {
            result = WebRequestResult::Success;
        }
        break;
    case WebTransferStatus::TransportFailed:
        result = WebRequestResult::ConnectionError;
        error = outcome.error;
        Debug::LogWarning("WebRequest " + LogName() + " failed: " + error);
        break;
    case WebTransferStatus::Aborted:
        result = WebRequestResult::ConnectionError;
        error = ABORTED_ERROR;
        break;
    }

    isDone = true;
    // The callback moves to a local, so whatever it captured is released when this method ends. A
    // callback holding a shared_ptr to its own request would otherwise keep that request alive
    // forever.
    Callback onDone = std::move(onDone_);
    onDone_ = nullptr;
    if (onDone) onDone(*this);
}

} // namespace engine
