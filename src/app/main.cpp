#include <CLI/CLI.hpp>

#include "app/command_line.h"
#include "engine/assets/content_node.h"
#include "engine/core/log.h"
#include "engine/host/window_host.h"

int main(int argc, char** argv) try {
    using namespace Corvane;

    CLI::App parser("Boltyard. Drag to steer, swipe to dash, Escape to go back, backquote for the console.");
    CommandLine options;
    if (const std::optional<int> status = options.Parse(parser, argc, argv)) return *status;

    WindowHost host({.size = options.size, .dataFolder = options.dataFolder});
    Application application(host, options.applicationOptions());
    host.Run(application);
    return 0;
} catch (const Corvane::ContentError& error) {
    Corvane::Log::Error(error.what());
    return Corvane::CommandLine::badInput;
} catch (const std::exception& error) {
    Corvane::Log::Error(error.what());
    return 1;
}
