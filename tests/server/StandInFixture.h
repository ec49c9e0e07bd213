#pragma once
// A stand-in server started in-process on 127.0.0.1 port 0 for one test, and a client that
// reaches it through the game's own web requests (libcurl), waiting for each answer.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/async/MainThreadQueue.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebRequest.h"
#include "server/StandInServer.h"

namespace glimmer_test {

struct Answer {
    long status = 0;
    std::string body;
    std::string error;
    engine::WebRequestResult result = engine::WebRequestResult::InProgress;
};

// Sends the request and pumps the main-thread queue until it completed.
inline Answer Await(const std::shared_ptr<engine::WebRequest>& request, double timeout = 5) {
    request->timeout = timeout;
    request->Send();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!request->IsDone() && std::chrono::steady_clock::now() < deadline) {
        engine::MainThreadQueue::Shared().Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return {request->responseCode, request->text, request->error, request->result};
}

class StandInFixture : public ::testing::Test {
protected:
    void SetUp() override { Start(":memory:"); }

    void Start(const std::string& dataFile) {
        server::ServerOptions options;
        options.dataFile = dataFile;
        options.log = [this](const std::string& line) {
            std::lock_guard lock(logMutex);
            serverLog.push_back(line);
        };
        std::string error;
        standIn = server::StandInServer::Start(options, error);
        ASSERT_TRUE(standIn) << error;
    }

    Answer Get(const std::string& path, double timeout = 5) {
        return Await(engine::WebRequest::Get(standIn->Url() + path), timeout);
    }
    Answer Post(const std::string& path, const engine::WebForm& form, double timeout = 5) {
        return Await(engine::WebRequest::Post(standIn->Url() + path, form), timeout);
    }
    // A body sent as it is: JSON or a bare value.
    Answer Send(const std::string& method, const std::string& path, const std::string& body) {
        auto request = engine::WebRequest::Create(standIn->Url() + path, method);
        request->SetBody(body, "application/json");
        return Await(request);
    }
    std::vector<std::string> ServerLog() {
        std::lock_guard lock(logMutex);
        return serverLog;
    }

    std::mutex logMutex;
    std::vector<std::string> serverLog;
    // Last, so it stops before the log it writes to goes.
    std::unique_ptr<server::StandInServer> standIn;
};

} // namespace glimmer_test
