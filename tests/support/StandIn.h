#pragma once
// The stand-in server of the online services, started in-process on 127.0.0.1 port 0 with its
// data in memory, for a test that talks to it through the game's own requests. Its log lines
// are kept for the test to read. It stops when destroyed.
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "server/StandInServer.h"

namespace glimmer_test {

class StandIn {
public:
    StandIn() {
        server::ServerOptions options;
        options.log = [this](const std::string& line) {
            std::lock_guard lock(mutex_);
            log_.push_back(line);
        };
        std::string error;
        server_ = server::StandInServer::Start(options, error);
        if (!server_) throw std::runtime_error("stand-in server did not start: " + error);
    }
    ~StandIn() { server_.reset(); }
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;

    server::StandInServer* operator->() const { return server_.get(); }
    server::StandInServer& Server() const { return *server_; }
    // The base address the game's settings name.
    std::string Host() const { return server_->Url(); }
    std::vector<std::string> Log() const {
        std::lock_guard lock(mutex_);
        return log_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> log_;
    std::unique_ptr<server::StandInServer> server_;
};

} // namespace glimmer_test
