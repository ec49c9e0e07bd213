#pragma once
// Every request the server received, in the order it arrived, with its decoded fields and the
// status it was answered with (0 while unanswered, or when it was refused). Tests read it to see
// what the game sent. It lives in memory only and keeps the latest MAX_ENTRIES, so a server that
// runs for days does not grow without end. Safe to use from any thread.
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "server/http/FormFields.h"

namespace server {

struct LoggedRequest {
    std::string method;
    std::string path;
    FormFields fields; // a form body's, else the query's
    int status = 0;
    std::string body; // a body that is not a form (JSON, a bare value), its first MAX_BODY_BYTES
};

class RequestLog {
public:
    static constexpr size_t MAX_ENTRIES = 10000;
    static constexpr size_t MAX_BODY_BYTES = 4096;

    // Returns the entry's place, for SetStatus.
    size_t Append(LoggedRequest request);
    void SetStatus(size_t index, int status);
    std::vector<LoggedRequest> All() const;
    std::vector<LoggedRequest> To(const std::string& path) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::deque<LoggedRequest> requests_;
    size_t dropped_ = 0; // entries gone from the front, so that their indexes land nowhere
};

} // namespace server
