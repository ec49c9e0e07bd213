#include "server/ServerCommandLine.h"

#include "server/services/ServiceText.h"

namespace server {

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    line.options.port = DEFAULT_PORT;
    line.options.dataFile = DEFAULT_DATA_FILE;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            line.help = true;
            continue;
        }
        if (arg != "--port" && arg != "--data" && arg != "--clock" && arg != "--listen" &&
            arg != "--api-key")
            return {std::nullopt, "unknown option " + arg};
        if (i + 1 >= args.size()) return {std::nullopt, arg + " needs a value"};
        const std::string& value = args[++i];
        if (arg == "--port") {
            const auto port = WholeInteger(value);
            if (!port || *port < 0 || *port > 65535) return {std::nullopt, "--port needs a number from 0 to 65535"};
            line.options.port = static_cast<uint16_t>(*port);
        } else if (arg == "--data") {
            if (value.empty()) return {std::nullopt, "--data needs a file name"};
            line.options.dataFile = value;
        } else if (arg == "--clock") {
            const auto seconds = WholeInteger(value);
            // The game reads dates up to the end of the year 9999.
            if (!seconds || *seconds < 0 || *seconds > 253402300799)
                return {std::nullopt, "--clock needs Unix seconds from 0 to 253402300799"};
            line.options.clock = *seconds;
        } else if (arg == "--api-key") {
            if (value.empty()) return {std::nullopt, "--api-key needs a value"};
            line.options.identityApiKey = value;
        } else {
            line.options.listenAddress = value;
        }
    }
    return {line, {}};
}

std::string CommandLineUsage() {
    return "usage: glimmerfall-server [--port N] [--data FILE] [--clock UNIX_SECONDS] [--listen ADDRESS]\n"
           "                          [--api-key KEY]\n"
           "  --port N        port to serve on (default 8610; 0 picks a free one)\n"
           "  --data FILE     SQLite file of accounts and records (default glimmerfall-server.sqlite)\n"
           "  --clock SECONDS start the server clock at this Unix time; it runs on from there\n"
           "  --listen ADDR   address to listen on (default 127.0.0.1, this machine only)\n"
           "  --api-key KEY   the identity service's web API key the games send (default: the games' own)\n";
}

} // namespace server
