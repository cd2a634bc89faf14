/*
 * Turns the command line into options and failures into exit statuses. Parse binds each option to
 * a member or a callback, which the parser fills as it reads. ReportFailure covers exceptions
 * thrown later, giving bad content the status of bad options.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>

#include "app/register_types.h"
#include "engine/assets/content_node.h"
#include "engine/core/log.h"
#include "engine/core/parse.h"

namespace Corvane {
namespace {

// "1280x720" gives 1280 by 720. Without an x, or where a part does not parse, a side becomes 0 and
// fails the range check.
Vector2Int ParseSize(const std::string& text) {
    constexpr int shortest = 64;
    constexpr int longest = 8192;
    const std::size_t cross = text.find('x');
    const int width = ParseNumber<int>(text.substr(0, cross)).value_or(0);
    const int height = cross == std::string::npos ? 0 : ParseNumber<int>(text.substr(cross + 1)).value_or(0);
    if (std::min(width, height) < shortest || std::max(width, height) > longest) {
        throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, each from 64 to 8192, found " + text);
    }
    return {width, height};
}

}  // namespace

std::optional<int> CommandLine::Parse(CLI::App& parser, int argc, char** argv) {
    parser.add_option("--data-dir", dataFolder, "The folder for saves and logs")->type_name("DIR");
    parser.add_option("--content", contentFolder, "The content folder")->check(CLI::ExistingDirectory);
    parser
        .add_option_function<std::string>(
            "--size", [this](const std::string& text) { size = ParseSize(text); }, "The screen's size in pixels")
        ->type_name("WIDTHxHEIGHT");
    try {
        parser.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        // A request for help arrives here as well, with status 0; every other parser error is
        // folded into badInput.
        return parser.exit(error) == 0 ? 0 : badInput;
    }
}

ApplicationOptions CommandLine::applicationOptions() const {
    return {.contentFolders = {contentFolder}, .registerTypes = RegisterGameTypes};
}

int CommandLine::ReportFailure() {
    try {
        // Rethrown so that the clauses below can sort it by type.
        throw;
    } catch (const ContentError& error) {
        Log::Error(error.what());
        return badInput;
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return 1;
    }
}

}  // namespace Corvane
