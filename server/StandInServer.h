#pragma once
// The local stand-in of the game's online services: one port serving the game web API's paths,
// IP geolocation, the identity service and the cloud database over HTTP (and, through upgrade routes, WebSocket), its data in SQLite.
// The program glimmerfall-server runs one; the game starts one in-process when its settings
// name no host; tests start one on 127.0.0.1 port 0 and script it: its clock, its accounts, its
// location answer, the cloud records and sign-in tokens, faults per path, and the ordered log
// of what it received.
//
// Start binds before it returns, so Url() is usable at once; requests are served on one thread
// of the server's own. Every operation is safe from any thread. Stopping (or destroying) the
// server ends every connection and returns promptly.
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/http/Faults.h"
#include "server/http/HttpListener.h"
#include "server/http/RequestLog.h"
#include "server/services/AccountService.h"
#include "server/services/LocationService.h"

namespace server {

constexpr const char* DEFAULT_IDENTITY_API_KEY = "glimmerfall-standin-web-api-key";

struct ServerOptions {
    std::string listenAddress = "127.0.0.1";
    uint16_t port = 0; // 0: one the system picks
    std::string dataFile = ":memory:";
    // When set, the clock starts at this Unix second and runs on; else it follows the system.
    std::optional<int64_t> clock;
    // Where the server's log lines go (from its own thread); standard error when empty.
    LogSink log;
    // The web API key the identity service accepts; the games' settings carry the same default.
    std::string identityApiKey = DEFAULT_IDENTITY_API_KEY;
};

class StandInServer {
public:
    // None, with the reason in `error`, when the data file or the address can't be used.
    static std::unique_ptr<StandInServer> Start(ServerOptions options, std::string& error);

    ~StandInServer();
    StandInServer(const StandInServer&) = delete;
    StandInServer& operator=(const StandInServer&) = delete;

    uint16_t Port() const;
    // "http://<address>:<port>", the base address clients are given.
    std::string Url() const;
    void Stop();

    // Scripting.
    void SetClock(int64_t unixSeconds, bool running = false);
    int64_t ClockNow() const;
    bool PreloadAccount(const Account& account);
    void SetLocation(LocationAnswer answer);
    void InjectFault(const std::string& path, Fault fault);
    void ClearFault(const std::string& path);
    void ClearFaults();
    // The cloud: an account's record (JSON text), the account of a social user once it signed
    // in, every sign-in token expired, sign-ins answered without their fields.
    std::optional<std::string> CloudRecord(const std::string& account) const;
    bool SetCloudRecord(const std::string& account, const std::string& json);
    std::optional<std::string> CloudAccountOf(const std::string& socialId) const;
    // The account a social user's first sign-in would make, made now (or the one it has).
    std::optional<std::string> CreateCloudAccount(const std::string& socialId);
    void ExpireSignInTokens();
    void SetSignInAnswersIncomplete(bool incomplete);
    std::vector<LoggedRequest> Requests() const;
    std::vector<LoggedRequest> RequestsTo(const std::string& path) const;
    void ClearRequests();

private:
    struct State;
    explicit StandInServer(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

} // namespace server
