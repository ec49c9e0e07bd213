#include "app/OnlineServices.h"

#include <memory>

#include "engine/device/DataFolder.h"
#include "engine/log/Debug.h"
#include "server/StandInServer.h"
#include "services/PrefsHost.h"

namespace app {
namespace {

constexpr const char* DATA_FILE = "standin-server.sqlite";

std::unique_ptr<server::StandInServer>& Embedded() {
    static std::unique_ptr<server::StandInServer> standIn;
    return standIn;
}

// The running stand-in, started when there is none; none when it can't start.
server::StandInServer* StartEmbedded(const std::string& identityApiKey) {
    // A running server is returned as it is, so the identity key of a later call has no effect on
    // it.
    if (Embedded()) return Embedded().get();
    // Without a persistent store or a usable data folder, dataFile keeps the default of
    // ServerOptions.
    server::ServerOptions options;
    // The stand-in's data lives where the player's does.
    if (Root::PrefsHost::IsPersistent() && engine::DataFolder::Ensure())
        options.dataFile = (engine::DataFolder::Path() / DATA_FILE).string();
    options.log = [](const std::string& line) { engine::Debug::Log("Stand-in server: " + line); };
    if (!identityApiKey.empty()) options.identityApiKey = identityApiKey;
    std::string error;
    // A failed start leaves the slot empty, so the next embedded host tries again.
    Embedded() = server::StandInServer::Start(options, error);
    if (!Embedded()) {
        engine::Debug::LogWarning("Online services: the stand-in server could not start (" + error +
                                  "); the game runs offline");
        return nullptr;
    }
    engine::Debug::Log("Online services: the stand-in server runs in-process at " + Embedded()->Url() +
                       (options.dataFile == ":memory:" ? std::string(", data in memory")
                                                       : std::string(", data in ") + DATA_FILE));
    return Embedded().get();
}

// Only the embedded marker is replaced; any other host stays as configured. When the server can't
// start the host becomes empty, so the marker is never left behind as if it were an address.
void Resolve(std::string& host, const std::string& identityApiKey) {
    if (host != Root::ServicesConfig::EMBEDDED_HOST) return;
    server::StandInServer* standIn = StartEmbedded(identityApiKey);
    host = standIn ? standIn->Url() : std::string();
}

} // namespace

void ResolveOnlineServices(Root::ServicesConfig& config, const std::string& serverUrl) {
    if (!serverUrl.empty()) {
        for (std::string* host : {&config.webApiHost, &config.locationHost, &config.identityHost, &config.databaseRoot})
            *host = serverUrl;
        // The address may carry credentials: it is not logged.
        engine::Debug::Log("Online services: the server given with --server");
        return;
    }
    // With all four hosts embedded, the first call starts the server and the other three get the
    // same address.
    for (std::string* host : {&config.webApiHost, &config.locationHost, &config.identityHost, &config.databaseRoot})
        Resolve(*host, config.identityApiKey);
}

std::string EmbeddedServerUrl() { return Embedded() ? Embedded()->Url() : std::string(); }

// Does nothing when no server runs. A later resolve of an embedded host starts a new one.
void StopEmbeddedServer() { Embedded().reset(); }

} // namespace app
