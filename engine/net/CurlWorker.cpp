/*
 * Runs web transfers on one background thread that drives a libcurl multi handle. Start and Cancel
 * queue work under mutex_ and wake the thread; Run takes the queues, begins and ends transfers,
 * lets libcurl move data and hands out what has finished. active_ and the easy handles are used by
 * that thread alone, so they need no lock. A queued request gets its deliver call once, on the
 * worker thread, with a reply, a failure, or a default outcome if it was cancelled or stopped.
 * After Stop, Start delivers a default outcome on the caller's thread instead.
 */
#include "engine/net/CurlWorker.h"

#include "engine/log/Debug.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <string_view>

namespace engine {

// One transfer and what libcurl points into while it runs. It must keep its address until its easy
// handle has left the multi handle.
struct CurlWorker::Active {
    uint64_t id = 0;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    WebTransferSetup setup; // owns the body: libcurl reads it in place while sending
    WebTransferOutcome outcome;
    Deliver deliver;
    bool replyTooLarge = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    ~Active() {
        if (easy) curl_easy_cleanup(easy);
        if (headerList) curl_slist_free_all(headerList);
    }
};

namespace {

CURLM* Multi(void* multi) { return static_cast<CURLM*>(multi); }

void InitCurlOnce() {
    // The static makes the global start run once, even with several workers created at the same
    // time; a failure is kept and logged again for each later worker.
    static const CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (code != CURLE_OK) Debug::LogError(std::string("libcurl failed to start: ") + curl_easy_strerror(code));
}

// Returns a view into the caller's buffer. The cast to unsigned char is needed because isspace is
// undefined for other negative values.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* active = static_cast<CurlWorker::Active*>(user);
    const size_t bytes = size * count;
    std::string& body = active->outcome.body;
    // Subtracting cannot wrap, as body never grows past the limit. With a limit of 10 and 7 held,
    // 3 more bytes fit and 4 are refused.
    if (bytes > CurlWorker::MAX_REPLY_BYTES - body.size()) {
        active->replyTooLarge = true;
        return 0; // makes libcurl end the transfer with a write error
    }
    // An exception must not pass through libcurl's C code, so running out of memory ends the
    // transfer like an oversized reply.
    try {
        body.append(data, bytes);
    } catch (...) {
        active->replyTooLarge = true;
        return 0;
    }
    return bytes;
}

size_t WriteHeader(char* data, size_t size, size_t count, void* user) {
    auto* active = static_cast<CurlWorker::Active*>(user);
    const size_t bytes = size * count;
    // The blank line that closes the headers trims to nothing and matches neither branch below.
    const std::string_view line = Trim(std::string_view(data, bytes));
    try {
        if (line.starts_with("HTTP/")) {
            // A new reply begins (after a redirect or an interim 1xx): only the last one counts.
            active->outcome.statusLine.assign(line.substr(0, 200));
            active->outcome.headers.clear();
        } else if (const size_t colon = line.find(':'); colon != std::string_view::npos && colon > 0) {
            // Splits at the first colon, so a value may hold more: "Host: a:80" gives Host and
            // a:80. Repeated names stay separate entries.
            active->outcome.headers.emplace_back(std::string(Trim(line.substr(0, colon))),
                                                 std::string(Trim(line.substr(colon + 1))));
        }
    } catch (...) {
        return 0;
    }
    return bytes;
}

std::string DescribeFailure(CURLcode code, bool replyTooLarge) {
    // Tested first because libcurl knows such a stop only as a write error, which would fall to
    // the default text.
    if (replyTooLarge) return "Reply too large";
    const std::string detail = curl_easy_strerror(code);
    switch (code) {
    case CURLE_OPERATION_TIMEDOUT: return "Request timeout";
    case CURLE_COULDNT_CONNECT: return "Cannot connect to destination host (" + detail + ")";
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY: return "Cannot resolve destination host";
    case CURLE_URL_MALFORMAT: return "Malformed URL";
    case CURLE_UNSUPPORTED_PROTOCOL: return "Unsupported protocol";
    case CURLE_TOO_MANY_REDIRECTS: return "Redirect limit exceeded";
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CACERT_BADFILE: return "Unable to complete SSL connection (" + detail + ")";
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_PARTIAL_FILE: return "Connection lost (" + detail + ")";
    default: return "Request failed (" + detail + ")";
    }
}

} // namespace

CurlWorker::CurlWorker() {
    InitCurlOnce();
    multi_ = curl_multi_init();
    if (!multi_) {
        Debug::LogError("libcurl multi handle could not be created; web requests will fail");
        // With stopping_ set and no thread, Start answers at once, Cancel returns and Stop skips
        // the wakeup, so the null handle is never used.
        stopping_ = true;
        return;
    }
    curl_multi_setopt(Multi(multi_), CURLMOPT_MAX_HOST_CONNECTIONS, MAX_CONNECTIONS_PER_HOST);
    // Started last because Run uses multi_ from its first pass.
    thread_ = std::thread([this] { Run(); });
}

CurlWorker::~CurlWorker() {
    Stop();
    // Stop has joined the thread, and Run ended its transfers on the way out, so no easy handle is
    // still attached.
    if (multi_) curl_multi_cleanup(Multi(multi_));
}

uint64_t CurlWorker::Start(WebTransferSetup setup, Deliver deliver) {
    uint64_t id = 0;
    {
        std::lock_guard lock(mutex_);
        id = nextId_++;
        if (!stopping_) {
            starts_.push_back({id, std::move(setup), std::move(deliver)});
            // Woken under the lock so that the handle cannot be torn down in between.
            curl_multi_wakeup(Multi(multi_));
            return id;
        }
    }
    // Called outside the lock, because deliver may call back into this worker. The caller gets the
    // outcome before it has the id.
    deliver(WebTransferOutcome{});
    return id;
}

void CurlWorker::Cancel(uint64_t id) {
    std::lock_guard lock(mutex_);
    if (stopping_) return; // the worker aborts everything on its way out
    // Merely a request: the transfer may finish first, and Run then ignores the id. A cancelled
    // transfer still gets its deliver call.
    cancels_.push_back(id);
    curl_multi_wakeup(Multi(multi_));
}

// May be called again, as the destructor does, but not from a deliver callback on the worker
// thread, which cannot join itself.
void CurlWorker::Stop() {
    {
        std::lock_guard lock(mutex_);
        if (!stopping_) {
            stopping_ = true;
            curl_multi_wakeup(Multi(multi_));
        }
    }
    if (thread_.joinable()) thread_.join();
}

void CurlWorker::Run() {
    for (;;) {
        std::vector<Pending> starts;
        std::vector<uint64_t> cancels;
        bool stop = false;
        {
            // Queues and flag are read under one lock: once stopping_ is set Start queues nothing
            // more, so the starts taken with it are the last.
            std::lock_guard lock(mutex_);
            starts.swap(starts_);
            cancels.swap(cancels_);
            stop = stopping_;
        }
        if (stop) {
            for (auto& pending : starts) pending.deliver(WebTransferOutcome{});
            // The ids are copied first because End erases from active_, which would break a loop
            // over it.
            std::vector<uint64_t> ids;
            for (const auto& entry : active_) ids.push_back(entry.first);
            for (uint64_t id : ids) End(id, WebTransferOutcome{});
            return;
        }
        // Starts go before cancels, so a request cancelled before this pass is found in active_
        // and ended.
        for (auto& pending : starts) Begin(std::move(pending));
        for (uint64_t id : cancels)
            if (active_.count(id)) End(id, WebTransferOutcome{});

        int running = 0;
        curl_multi_perform(Multi(multi_), &running);
        FinishDone();
        // Waits for socket activity, at most a second. A wakeup sent before the wait begins makes
        // it return at once, so work queued meanwhile is not held up.
        curl_multi_poll(Multi(multi_), nullptr, 0, 1000, nullptr);
    }
}

void CurlWorker::Begin(Pending pending) {
    auto active = std::make_unique<Active>();
    active->id = pending.id;
    active->setup = std::move(pending.setup);
    active->deliver = std::move(pending.deliver);
    active->easy = curl_easy_init();
    if (!active->easy) {
        WebTransferOutcome failed;
        failed.status = WebTransferStatus::TransportFailed;
        failed.error = "Request failed (out of resources)";
        active->deliver(std::move(failed));
        return;
    }

    CURL* easy = active->easy;
    const WebTransferSetup& setup = active->setup;
    curl_easy_setopt(easy, CURLOPT_URL, setup.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, active.get());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Only web addresses: a configured address must never read local files or talk other protocols.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 32L);
    // Limits the whole transfer, redirects included; libcurl takes 0 as no limit.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, setup.timeoutMs);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, active->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, active.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &WriteHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, active.get());

    // Without a body, GET and HEAD use libcurl's own modes; a HEAD set by name alone would wait
    // for a body that never comes. Other methods are a renamed request: PUT with a body is a post
    // sent as PUT, DELETE without one a get sent as DELETE.
    if (setup.method == "GET" && !setup.hasBody) {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else if (setup.method == "HEAD" && !setup.hasBody) {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else {
        if (setup.method != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, setup.method.c_str());
        if (setup.hasBody || setup.method == "POST") {
            // The size is given because the body may hold zero bytes, where libcurl would
            // otherwise end it. libcurl adds a form Content-Type unless the headers name one.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(setup.body.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, setup.body.data());
        }
    }

    // No "Expect: 100-continue" round trip before larger bodies.
    active->headerList = curl_slist_append(active->headerList, "Expect:");
    for (const auto& [name, value] : setup.headers) {
        // "Name;" is libcurl's way to send a header with an empty value.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        // A failed append returns null and leaves the old list intact, so the pointer is replaced
        // only on success.
        if (curl_slist* grown = curl_slist_append(active->headerList, line.c_str())) active->headerList = grown;
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, active->headerList);

    if (curl_multi_add_handle(Multi(multi_), easy) != CURLM_OK) {
        WebTransferOutcome failed;
        failed.status = WebTransferStatus::TransportFailed;
        failed.error = "Request failed (could not be queued)";
        active->deliver(std::move(failed));
        return;
    }
    // The pointer moves but the Active does not, so the addresses given to libcurl stay valid.
    active_.emplace(active->id, std::move(active));
}

void CurlWorker::FinishDone() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(Multi(multi_), &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        Active* active = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &active);
        if (!active) continue;
        WebTransferOutcome outcome = std::move(active->outcome);
        // Copied before End, since removing the handle invalidates message.
        const CURLcode code = message->data.result;
        // CURLE_OK means a complete exchange, whatever the HTTP status: a 404 is Finished with
        // responseCode 404.
        if (code == CURLE_OK) {
            outcome.status = WebTransferStatus::Finished;
            curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &outcome.responseCode);
        } else {
            // A reply cut short is no reply: never hand out a truncated body with its status.
            outcome = WebTransferOutcome{};
            outcome.status = WebTransferStatus::TransportFailed;
            outcome.error = DescribeFailure(code, active->replyTooLarge);
        }
        End(active->id, std::move(outcome));
    }
}

void CurlWorker::End(uint64_t id, WebTransferOutcome outcome) {
    const auto found = active_.find(id);
    if (found == active_.end()) return;
    std::unique_ptr<Active> active = std::move(found->second);
    active_.erase(found);
    // The easy handle must leave the multi handle before ~Active cleans it up.
    curl_multi_remove_handle(Multi(multi_), active->easy);
    Deliver deliver = std::move(active->deliver);
    active.reset();
    // Runs last, with the id out of active_ and the handle freed, so the callback may start or
    // cancel transfers. A slow one holds up the other transfers on this thread.
    deliver(std::move(outcome));
}

} // namespace engine
