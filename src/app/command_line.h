#pragma once

#include <filesystem>
#include <optional>

#include "engine/core/math.h"
#include "engine/host/application.h"

namespace CLI {
class App;
}

namespace Corvane {

/// The options that the game and its test tools share.
struct CommandLine {
    /// The exit status for bad options and bad content.
    static constexpr int badInput = 2;

    std::filesystem::path dataFolder;
    std::filesystem::path contentFolder = DefaultContentFolder();
    std::optional<Vector2Int> size;

    /// Adds these options to the parser's own and reads them all. Returns the exit status when the program is to
    /// end here, after its help or a message.
    std::optional<int> Parse(CLI::App& parser, int argc, char** argv);

    ApplicationOptions applicationOptions() const;

    /// Logs the exception that is being handled and returns the exit status for it. Call it only from a handler.
    static int ReportFailure();
};

}  // namespace Corvane
