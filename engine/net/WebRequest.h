#pragma once
// A web request in the style of a 2D engine's: build it, send it, and read the outcome once it
// is done. The transfer runs on a client's worker thread; the outcome is applied on the main
// thread when MainThreadQueue::Shared() is pumped, and only then does IsDone() turn true and the
// callback (if any) run, exactly once. A routine can wait on it as an AsyncOperation.
//
// Main thread only: every member is set, sent, aborted and read on the main thread.
#include "engine/async/AsyncOperation.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebTransfer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class CurlWorker;
class WebClient;

enum class WebRequestResult {
    InProgress = 0,
    Success = 1,
    ConnectionError = 2, // no complete reply: refused, unresolved, timed out, aborted, bad request setup
    ProtocolError = 3,   // a reply with HTTP status 400 or above
};

class WebRequest final : public AsyncOperation, public std::enable_shared_from_this<WebRequest> {
public:
    using Callback = std::function<void(WebRequest&)>;
    static constexpr const char* ABORTED_ERROR = "Request aborted";

    static std::shared_ptr<WebRequest> Create(std::string url, std::string method);
    static std::shared_ptr<WebRequest> Get(std::string url);
    // Form POST: the fields go url-encoded with Content-Type application/x-www-form-urlencoded.
    static std::shared_ptr<WebRequest> Post(std::string url, const WebForm& form);
    static std::shared_ptr<WebRequest> Post(std::string url, std::string body, std::string contentType);
    static std::shared_ptr<WebRequest> Put(std::string url, std::string body, std::string contentType);
    static std::shared_ptr<WebRequest> Delete(std::string url);

    // Settings, read when the request is sent.
    std::string url;
    std::string method;
    // Seconds for the whole request; 0 (or less) sets no limit.
    double timeout = 0;
    // How log lines name the request after its method; empty: host and path. A caller whose path
    // carries an id sets a masked form.
    std::string logName;

    // Header names must be HTTP tokens and neither part may hold CR, LF or NUL; a bad header is
    // refused with a log line rather than sent. Setting a name again replaces its value.
    bool SetRequestHeader(const std::string& name, const std::string& value);
    // The raw bytes to send; a non-empty contentType sets the Content-Type header.
    void SetBody(std::string body, const std::string& contentType = {});

    // Sends through WebClient::Shared(), or through the given client. A request is sent once;
    // a second Send is refused with a warning and its callback is never called.
    void Send(Callback onDone = {});
    void Send(WebClient& client, Callback onDone = {});

    // Ends the request: it completes (once, when the queue is next pumped) with ConnectionError and
    // error "Request aborted", even if its reply had already arrived but was not yet applied.
    // An unsent request completes the same way. No effect once done.
    void Abort();

    bool IsDone() const override { return isDone; }
    // The request as log lines name it: the method, then `logName` or else host and path.
    std::string LogName() const;
    // The value of a reply header, matched without regard to case; empty when absent.
    std::string GetResponseHeader(std::string_view name) const;

    // Outcome, written once on the main thread when the request completes.
    bool isDone = false;
    WebRequestResult result = WebRequestResult::InProgress;
    long responseCode = 0;  // HTTP status of a complete reply; 0 when there was none
    std::string text;       // the reply body, byte for byte as received (not assumed to be UTF-8)
    std::string error;      // empty on success; a message for transport errors and HTTP status >= 400
    std::vector<std::pair<std::string, std::string>> responseHeaders;

private:
    enum class Stage { Created, Sent, Done };

    WebRequest(std::string url, std::string method);
    void Complete(WebTransferOutcome outcome);
    void CompleteLater(WebTransferOutcome outcome);
    std::string ValidationError() const;

    std::vector<std::pair<std::string, std::string>> requestHeaders_;
    std::string body_;
    bool hasBody_ = false;

    Stage stage_ = Stage::Created;
    bool abortRequested_ = false;
    Callback onDone_;
    std::weak_ptr<CurlWorker> worker_;
    uint64_t transferId_ = 0;
};

} // namespace engine
