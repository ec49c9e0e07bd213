#include "server/StandInServer.h"

#include <iostream>
#include <thread>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>

#include "server/http/RouteTable.h"
#include "server/services/AnalyticService.h"
#include "server/services/CloudDatabaseService.h"
#include "server/services/IdentityService.h"
#include "server/services/ScoreService.h"
#include "server/services/TimeService.h"
#include "server/store/Database.h"

namespace server {

struct StandInServer::State {
    ServerOptions options;
    std::unique_ptr<Database> database;
    TimeService clock;
    LocationService location;
    std::unique_ptr<AccountService> accounts;
    std::unique_ptr<AnalyticService> analytics;
    std::unique_ptr<IdentityService> identity;
    std::unique_ptr<CloudDatabaseService> cloud;
    std::unique_ptr<ScoreService> scores;
    RouteTable routes;
    FaultTable faults;
    RequestLog requests;
    std::unique_ptr<HttpContext> context;
    // Destroyed in reverse: the listener and every connection go before the loop they run on.
    std::unique_ptr<boost::asio::io_context> io;
    std::shared_ptr<HttpListener> listener;
    std::thread thread;
    bool stopped = false;
};

std::unique_ptr<StandInServer> StandInServer::Start(ServerOptions options, std::string& error) {
    auto state = std::make_unique<State>();
    if (!options.log) options.log = [](const std::string& line) { std::cerr << "glimmerfall-server: " << line << "\n"; };
    state->options = std::move(options);

    state->database = Database::Open(state->options.dataFile, error);
    if (!state->database) {
        error = "data file " + state->options.dataFile + " can't be used: " + error;
        return nullptr;
    }
    if (state->options.clock) state->clock.Set(*state->options.clock, true);
    state->accounts = std::make_unique<AccountService>(*state->database);
    state->analytics = std::make_unique<AnalyticService>(*state->database, state->clock);
    state->identity = std::make_unique<IdentityService>(*state->database, state->options.identityApiKey);
    state->cloud = std::make_unique<CloudDatabaseService>(*state->database, *state->identity);
    state->scores = std::make_unique<ScoreService>(*state->database, state->clock);
    // One transaction for the whole schema: a new file costs one commit, not one per table.
    std::string failure = state->database->ExecuteScript("BEGIN IMMEDIATE");
    if (failure.empty()) failure = state->accounts->CreateSchema();
    if (failure.empty()) failure = state->analytics->CreateSchema();
    if (failure.empty()) failure = state->identity->CreateSchema();
    if (failure.empty()) failure = state->cloud->CreateSchema();
    if (failure.empty()) failure = state->scores->CreateSchema();
    if (failure.empty()) failure = state->database->ExecuteScript("COMMIT");
    if (!failure.empty()) {
        state->database->ExecuteScript("ROLLBACK");
        error = "data file " + state->options.dataFile + ": " + failure;
        return nullptr;
    }

    state->clock.AddRoutes(state->routes);
    state->location.AddRoutes(state->routes);
    state->accounts->AddRoutes(state->routes);
    state->analytics->AddRoutes(state->routes);
    state->identity->AddRoutes(state->routes);
    state->cloud->AddRoutes(state->routes);
    state->scores->AddRoutes(state->routes);

    state->context = std::make_unique<HttpContext>(
        HttpContext{state->routes, state->faults, state->requests, state->options.log});
    state->io = std::make_unique<boost::asio::io_context>(1);
    state->listener = HttpListener::Open(*state->io, state->options.listenAddress, state->options.port,
                                         *state->context, error);
    if (!state->listener) return nullptr;

    boost::asio::io_context& io = *state->io;
    const LogSink log = state->options.log;
    state->thread = std::thread([&io, log] {
        for (;;) {
            try {
                io.run();
                return;
            } catch (const std::exception& problem) {
                log(std::string("request handling failed: ") + problem.what());
            }
        }
    });
    return std::unique_ptr<StandInServer>(new StandInServer(std::move(state)));
}

StandInServer::StandInServer(std::unique_ptr<State> state) : state_(std::move(state)) {}

StandInServer::~StandInServer() { Stop(); }

void StandInServer::Stop() {
    if (state_->stopped) return;
    state_->stopped = true;
    state_->io->stop();
    if (state_->thread.joinable()) state_->thread.join();
    state_->listener.reset();
    state_->io.reset();
}

uint16_t StandInServer::Port() const { return state_->listener ? state_->listener->Port() : 0; }

std::string StandInServer::Url() const {
    const std::string& address = state_->options.listenAddress;
    const bool v6 = address.find(':') != std::string::npos;
    return "http://" + (v6 ? "[" + address + "]" : address) + ":" + std::to_string(Port());
}

void StandInServer::SetClock(int64_t unixSeconds, bool running) { state_->clock.Set(unixSeconds, running); }
int64_t StandInServer::ClockNow() const { return state_->clock.NowUnixSeconds(); }
bool StandInServer::PreloadAccount(const Account& account) { return state_->accounts->Preload(account); }
void StandInServer::SetLocation(LocationAnswer answer) { state_->location.Set(std::move(answer)); }
void StandInServer::InjectFault(const std::string& path, Fault fault) { state_->faults.Set(path, std::move(fault)); }
void StandInServer::ClearFault(const std::string& path) { state_->faults.Clear(path); }
void StandInServer::ClearFaults() { state_->faults.ClearAll(); }
std::optional<std::string> StandInServer::CloudRecord(const std::string& account) const {
    return state_->cloud->Record(account);
}
bool StandInServer::SetCloudRecord(const std::string& account, const std::string& json) {
    return state_->cloud->SetRecord(account, json);
}
std::optional<std::string> StandInServer::CloudAccountOf(const std::string& socialId) const {
    return state_->identity->AccountOf(socialId);
}
std::optional<std::string> StandInServer::CreateCloudAccount(const std::string& socialId) {
    return state_->identity->AccountFor(socialId);
}
void StandInServer::ExpireSignInTokens() { state_->identity->ExpireTokens(); }
void StandInServer::SetSignInAnswersIncomplete(bool incomplete) { state_->identity->SetAnswerIncomplete(incomplete); }
std::vector<LoggedRequest> StandInServer::Requests() const { return state_->requests.All(); }
std::vector<LoggedRequest> StandInServer::RequestsTo(const std::string& path) const {
    return state_->requests.To(path);
}
void StandInServer::ClearRequests() { state_->requests.Clear(); }

} // namespace server
