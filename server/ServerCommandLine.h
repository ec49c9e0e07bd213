#pragma once
// The command line of glimmerfall-server.
#include <optional>
#include <string>
#include <vector>

#include "server/StandInServer.h"

namespace server {

struct CommandLine {
    ServerOptions options;
    bool help = false;
};

struct ParsedCommandLine {
    std::optional<CommandLine> commandLine;
    std::string error; // set when commandLine is empty
};

constexpr const char* DEFAULT_DATA_FILE = "glimmerfall-server.sqlite";
constexpr unsigned DEFAULT_PORT = 8610;

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);
std::string CommandLineUsage();

} // namespace server
