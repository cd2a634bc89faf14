/*
 * Sets up a game on a test host, waits for the first room and runs a script against it. Settings
 * flow from the command line into the host, the application and the driver, each built on the one
 * before. Errors logged along the way are counted for the script's reports.
 */
#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

#include "app/command_line.h"
#include "engine/core/log.h"
#include "playtest/script.h"

// The try spans the whole body, so a failed script line or a failed start ends as an exit status.
int main(int argc, char** argv) try {
    using namespace Corvane;

    CLI::App parser("Runs a script on the real game with a stepped clock. docs/playtest.md lists the commands.");
    TestHostOptions hostOptions;
    int framesPerSecond = 50;
    std::string scriptFile;
    std::string locale = DeviceInfo().locale;
    parser.add_option("--seed", hostOptions.seed, "The seed of the run");
    parser.add_option("--locale", locale, "The device's language, such as de_DE");
    parser.add_option("--fps", framesPerSecond, "Frames per second of the stepped clock")->check(CLI::Range(1, 1000));
    parser.add_option("script", scriptFile, "The script; standard input when not named")->check(CLI::ExistingFile);
    CommandLine options;
    if (const std::optional<int> status = options.Parse(parser, argc, argv)) return *status;
    if (options.dataFolder.empty()) {
        Log::Error("--data-dir is required");
        return CommandLine::badInput;
    }
    hostOptions.dataFolder = options.dataFolder;
    hostOptions.screenSize = options.size.value_or(hostOptions.screenSize);

    int errorCount = 0;
    // Stands before the host and the application so that errors during their start are counted
    // too.
    const LogListener counter([&](LogLevel level, std::string_view) { errorCount += level == LogLevel::Error; });
    TestHost host(hostOptions);
    // Set before the application is built, so that it starts with this language.
    host.editableDeviceInfo().locale = locale;
    Application application(host, options.applicationOptions());
    // 50 frames per second make steps of 0.02 seconds.
    Playtest::Driver driver(host, application, 1.0 / framesPerSecond);
    driver.AwaitRoom();

    std::ifstream file(scriptFile);
    Playtest::Script(driver, hostOptions.seed, errorCount).Run(scriptFile.empty() ? std::cin : file);
    return 0;
} catch (...) {
    return Corvane::CommandLine::ReportFailure();
}
