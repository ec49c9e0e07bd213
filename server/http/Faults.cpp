#include "server/http/Faults.h"

namespace server {

Fault Fault::Status(int status) { return Fault{status, std::string("injected fault"), {}, false}; }
Fault Fault::Garbage() { return Fault{200, std::string("\xff\xfe<garbage>\x01{", 13), {}, false}; }
Fault Fault::Delay(std::chrono::milliseconds delay) { return Fault{0, std::nullopt, delay, false}; }
Fault Fault::Refuse() { return Fault{0, std::nullopt, {}, true}; }

void FaultTable::Set(std::string path, Fault fault) {
    std::lock_guard lock(mutex_);
    faults_.insert_or_assign(std::move(path), std::move(fault));
}

void FaultTable::Clear(std::string_view path) {
    std::lock_guard lock(mutex_);
    if (auto found = faults_.find(path); found != faults_.end()) faults_.erase(found);
}

void FaultTable::ClearAll() {
    std::lock_guard lock(mutex_);
    faults_.clear();
}

std::optional<Fault> FaultTable::Find(std::string_view path) const {
    std::lock_guard lock(mutex_);
    const auto found = faults_.find(path);
    if (found == faults_.end()) return std::nullopt;
    return found->second;
}

} // namespace server
