#pragma once
// Every request the server received, in the order it arrived, with its decoded fields and the
// status it was answered with (0 while unanswered, or when it was refused). Tests read it to see
// what the game sent. It lives in memory only. Safe to use from any thread.
#include <mutex>
#include <string>
#include <vector>

#include "server/http/FormFields.h"

namespace server {

struct LoggedRequest {
    std::string method;
    std::string path;
    FormFields fields;
    int status = 0;
};

class RequestLog {
public:
    // Returns the entry's place, for SetStatus.
    size_t Append(LoggedRequest request);
    void SetStatus(size_t index, int status);
    std::vector<LoggedRequest> All() const;
    std::vector<LoggedRequest> To(const std::string& path) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<LoggedRequest> requests_;
    size_t cleared_ = 0; // entries dropped by Clear, so that older indexes land nowhere
};

} // namespace server
