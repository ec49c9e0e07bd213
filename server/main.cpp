// glimmerfall-server: the game's online services on one local port, until SIGINT or SIGTERM.
#include <csignal>
#include <iostream>
#include <mutex>
#include <string>
#include <vector>

#include "server/ServerCommandLine.h"
#include "server/StandInServer.h"

// Exits with 2 for a bad command line, 1 when the server can't start, and 0 after help or a normal
// stop.
int main(int argc, char** argv) {
    const server::ParsedCommandLine parsed = server::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.commandLine) {
        std::cerr << "glimmerfall-server: " << parsed.error << "\n" << server::CommandLineUsage();
        return 2;
    }
    if (parsed.commandLine->help) {
        std::cout << server::CommandLineUsage();
        return 0;
    }
    // Blocked before the server's thread starts, so only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    server::ServerOptions options = parsed.commandLine->options;
    // Static storage lets the lambda use the mutex without capturing it, so no reference to a
    // local is held by the log function.
    static std::mutex outputMutex;
    options.log = [](const std::string& line) {
        std::lock_guard lock(outputMutex);
        std::cout << line << std::endl;
    };
    std::string error;
    std::unique_ptr<server::StandInServer> standIn = server::StandInServer::Start(options, error);
    if (!standIn) {
        std::cerr << "glimmerfall-server: " << error << "\n";
        return 1;
    }
    {
        // The server is already started and may be logging, so this line takes the same lock to
        // stay whole.
        std::lock_guard lock(outputMutex);
        std::cout << "glimmerfall-server listening on " << standIn->Url() << " (data: " << options.dataFile << ")"
                  << std::endl;
    }
    int received = 0;
    // A stop signal that arrives during startup stays pending because it is blocked, and sigwait
    // then returns at once instead of losing it.
    sigwait(&stopSignals, &received);
    standIn->Stop();
    std::cout << "glimmerfall-server stopped" << std::endl;
    return 0;
}
