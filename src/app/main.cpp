/*
 * Parses the options, opens the window host and runs the application in it, returning an exit
 * status.
 */
#include <CLI/CLI.hpp>

#include "app/command_line.h"
#include "engine/host/window_host.h"

// The function-level try also covers failures while the host or the application is being built.
int main(int argc, char** argv) try {
    using namespace Corvane;

    CLI::App parser("Boltyard. Drag to steer, swipe to dash, Escape to go back, backquote for the console.");
    CommandLine options;
    if (const std::optional<int> status = options.Parse(parser, argc, argv)) return *status;

    WindowHost host({.size = options.size, .dataFolder = options.dataFolder});
    Application application(host, options.applicationOptions());
    host.Run(application);
    return 0;
} catch (...) {
    return Corvane::CommandLine::ReportFailure();
}
