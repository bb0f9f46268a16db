/*
 * Runs the sample server on its shipped port until a stop signal arrives, then leaves the block,
 * whose end stops the server. If the server cannot start, the reason goes to the error stream and
 * the exit code reports failure.
 */
#include <csignal>
#include <cstdlib>
#include <exception>

#include <fmt/core.h>

#include "tools/sample_service/server/sample_server.h"

int main() {
    // Blocked before the server's threads start, so that only the wait below sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (const int signal : {SIGHUP, SIGINT, SIGTERM}) sigaddset(&stopSignals, signal);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        const samples::SampleServer server(samples::SampleServer::ShippedPort);
        fmt::print("Serving the sample services on {}\n", server.Origin());
        // Output to a pipe is buffered, and a reader waiting for the origin would otherwise not
        // see it yet.
        std::fflush(stdout);
        int received = 0;
        sigwait(&stopSignals, &received);
    } catch (const std::exception& error) {
        fmt::print(stderr, "sample-service: {}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
