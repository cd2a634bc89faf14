/*
 * Reads a script line by line and carries out each command through the driver, the bot or the
 * monkey. Run strips comments and splits off the first word, Execute chooses the action, and the
 * small parsers above them turn words into checked values. Anything thrown on the way stops the
 * script at that line.
 */
#include "playtest/script.h"

#include <fmt/format.h>

#include <iostream>
#include <sstream>

#include "engine/core/parse.h"
#include "engine/render/graphics.h"
#include "playtest/report.h"

namespace Corvane::Playtest {
namespace {

std::string Trimmed(const std::string& text) {
    // The carriage return is here for files with Windows line ends: " win 2\r" becomes "win 2".
    constexpr const char* blanks = " \t\r";
    const std::size_t first = text.find_first_not_of(blanks);
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

int Count(const std::string& word) {
    // The -1 stands in for text that is not a number, so one test rejects both that and negative
    // numbers.
    const int count = ParseNumber<int>(word).value_or(-1);
    if (count < 0) throw PlaytestError(fmt::format("expected a whole number from 0, found \"{}\"", word));
    return count;
}

float Coordinate(const std::string& word) {
    // NaN marks a failed parse, and the same test turns away infinity.
    const float value = ParseNumber<float>(word).value_or(NAN);
    if (!std::isfinite(value)) throw PlaytestError(fmt::format("expected a coordinate, found \"{}\"", word));
    return value;
}

// Returns the position in the list, so "on" among "off" and "on" gives 1.
int Choice(const std::string& word, std::initializer_list<std::string_view> choices) {
    const auto match = std::ranges::find(choices, word);
    if (match == choices.end())
        throw PlaytestError(fmt::format("expected {}, found \"{}\"", fmt::join(choices, " or "), word));
    return static_cast<int>(match - choices.begin());
}

}  // namespace

void Script::Run(std::istream& lines) {
    std::string line;
    // Blank and comment lines count too, so the number in an error matches the file.
    for (int number = 1; std::getline(lines, line); ++number) {
        // A # cuts the line wherever it stands, even inside a name.
        line = Trimmed(line.substr(0, line.find('#')));
        if (line.empty()) continue;
        // A command without arguments has no blank; the line's size then leaves the arguments
        // empty.
        const std::size_t blank = std::min(line.find_first_of(" \t"), line.size());
        try {
            Execute(line.substr(0, blank), Trimmed(line.substr(blank)));
        } catch (const std::exception& error) {
            throw PlaytestError(fmt::format("line {}: {}: {}", number, line, error.what()));
        }
    }
}

void Script::Execute(const std::string& command, const std::string& arguments) {
    if (command == "frames") {
        _driver.RunFrames(Count(arguments));
    } else if (command == "tap") {
        // The whole rest of the line is the name, so it may contain spaces.
        _driver.Tap(arguments);
    } else if (command == "touch") {
        Touch(arguments);
    } else if (command == "key") {
        Choice(arguments, {"back"});
        _driver.PressBack();
    } else if (command == "focus") {
        _driver.SetFocus(Choice(arguments, {"off", "on"}) == 1);
    } else if (command == "console") {
        _driver.RunCommand(arguments);
    } else if (command == "play") {
        _bot.Play(Count(arguments));
    } else if (command == "until") {
        PlayUntil(arguments);
    } else if (command == "win") {
        _bot.Win(Count(arguments));
    } else if (command == "upgrades") {
        _bot.improvesEquipment = Choice(arguments, {"off", "on"}) == 1;
    } else if (command == "monkey") {
        _monkey.Run(Count(arguments));
    } else if (command == "screenshot") {
        Graphics::Capture().SavePng(arguments);
    } else if (command == "report") {
        PrintReport();
    } else {
        throw PlaytestError("unknown command");
    }
}

void Script::Touch(const std::string& arguments) {
    // Without a fourth word the last read fails and leaves the finger at 0.
    std::string phase, x, y, finger = "0";
    std::istringstream(arguments) >> phase >> x >> y >> finger;
    // Scripts measure y from the top, the driver from the bottom: on a screen 720 high, 20 becomes
    // 700.
    const Vector2 point(Coordinate(x), static_cast<float>(_driver.host().screenSize().y) - Coordinate(y));
    // The cast relies on the enum numbering down, move and up from 0 in this order.
    _driver.Touch(static_cast<TouchEvent::Phase>(Choice(phase, {"down", "move", "up"})), point, Count(finger));
}

void Script::PlayUntil(const std::string& arguments) {
    std::string name, frames;
    std::istringstream(arguments) >> name >> frames;
    // The bot takes seconds: 500 frames at 0.02 make 10. The name ends at the first blank here,
    // unlike in a tap.
    const bool isShown =
        _bot.PlayUntil([&] { return TouchPointOf(name).has_value(); }, Count(frames) * _driver.frameTime());
    if (!isShown) throw PlaytestError(fmt::format("{} did not show in {} frames", name, frames));
}

void Script::PrintReport() {
    // A console command may have just restarted the game, and the report needs a stage.
    if (!Driver::contexts() || !Driver::contexts()->game.isStageInfo()) _driver.AwaitRoom();
    std::cout << Report(*Driver::contexts(), {_driver.deaths(), _errorCount}) << std::endl;
}

}  // namespace Corvane::Playtest
