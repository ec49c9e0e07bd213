/*
 * Keeps the request list in arrival order behind one mutex. Append hands out a running index,
 * which SetStatus takes later to record the answer.
 */
#include "server/http/RequestLog.h"

namespace server {

size_t RequestLog::Append(LoggedRequest request) {
    std::lock_guard lock(mutex_);
    requests_.push_back(std::move(request));
    return cleared_ + requests_.size() - 1;
}

void RequestLog::SetStatus(size_t index, int status) {
    std::lock_guard lock(mutex_);
    // Indexes keep counting across Clear: after three entries and a Clear, cleared_ is 3, so index
    // 1 is ignored and index 3 means slot 0.
    if (index >= cleared_ && index - cleared_ < requests_.size()) requests_[index - cleared_].status = status;
}

std::vector<LoggedRequest> RequestLog::All() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<LoggedRequest> RequestLog::To(const std::string& path) const {
    std::lock_guard lock(mutex_);
    std::vector<LoggedRequest> matching;
    for (const LoggedRequest& request : requests_)
        if (request.path == path) matching.push_back(request);
    return matching;
}

void RequestLog::Clear() {
    std::lock_guard lock(mutex_);
    cleared_ += requests_.size();
    requests_.clear();
}

} // namespace server
