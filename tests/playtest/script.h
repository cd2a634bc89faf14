#pragma once

#include <iosfwd>
#include <string>

#include "playtest/bot/bot.h"
#include "playtest/monkey.h"

namespace Corvane::Playtest {

/// Carries out the commands of a playtest script; docs/playtest.md lists them.
class Script {
public:
    Script(Driver& driver, std::uint64_t seed, const int& errorCount)
        : _driver(driver), _bot(driver), _monkey(driver, seed), _errorCount(errorCount) {}

    /// Throws PlaytestError, with the line's number and text, at the first command that fails.
    void Run(std::istream& lines);

private:
    void Execute(const std::string& command, const std::string& arguments);
    void Touch(const std::string& arguments);
    void PlayUntil(const std::string& arguments);
    void PrintReport();

    Driver& _driver;
    Bot _bot;
    Monkey _monkey;
    const int& _errorCount;
};

}  // namespace Corvane::Playtest
