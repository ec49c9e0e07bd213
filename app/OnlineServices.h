#pragma once
// Where the game's online services are. A host given with --server wins, then the hosts of the
// local settings file, then the committed ones. A host that reads "embedded" (the committed
// default) is served by the stand-in server, started here in-process on a loopback port the
// system picks, with its data in the data folder (in memory when the player's store is), so the
// game has its online services with no set-up. Game code only ever sees the resulting address.
#include <string>

#include "services/config/ServicesConfig.h"

namespace app {

// Puts the address of every service in `config`. The stand-in starts once per run and serves
// every later call; when it can't start, the services it would serve stay unconfigured and the
// game runs offline (a warning says why).
void ResolveOnlineServices(Root::ServicesConfig& config, const std::string& serverUrl);

// The in-process stand-in, when one runs: its address, else empty text.
std::string EmbeddedServerUrl();
// Stops the in-process stand-in (the end of a run).
void StopEmbeddedServer();

} // namespace app
