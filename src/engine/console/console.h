#pragma once

#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/service.h"

namespace Corvane::Engine {

/// The developer console's commands, history and log. ConsoleWindow shows them.
class Console : public Service<Console> {
public:
    /// The values to offer for a command's first argument.
    using Suggestions = std::function<std::vector<std::string>()>;

    struct Line {
        LogLevel level;
        std::string text;
    };

    Console();

    /// Makes an operation with bool, int, float or text parameters a command, for as long as its owner lives.
    template <class Owner, class... Args>
    static void Register(std::string name, Owner& owner, void (Owner::*operation)(Args...),
                         const std::array<const char*, sizeof...(Args)>& parameters = {},
                         Suggestions suggestions = {}) {
        std::string usage = name;
        [[maybe_unused]] auto parameter = parameters.begin();
        ((usage += Describe(*parameter++, std::decay_t<Args>())), ...);

        const auto run = [&owner, operation](std::span<const std::string> words) {
            if (words.size() != sizeof...(Args)) return false;
            std::tuple<std::decay_t<Args>...> values;
            [[maybe_unused]] auto word = words.begin();
            if (!std::apply([&](auto&... value) { return (Parse(*word++, value) && ...); }, values)) return false;
            std::apply([&](auto&... value) { (owner.*operation)(value...); }, values);
            return true;
        };
        current()._commands[std::move(name)] = {&owner, std::move(usage), run, std::move(suggestions)};
    }

    /// Runs one line. Words are separated by blanks; double quotes hold a word together. A line that names no command
    /// or has the wrong arguments changes nothing, logs a warning with the usage and returns false.
    static bool Execute(std::string_view line);

    /// The whole lines that the given start could become.
    static std::vector<std::string> Completions(std::string_view start);
    /// The usage of every command whose name holds the text, in whatever case.
    static std::vector<std::string> Usages(std::string_view text = {});

    static const std::vector<std::string>& history() { return current()._history; }
    /// The latest lines of the log, oldest first.
    static std::deque<Line> log();

private:
    struct Command {
        Ref<Object> owner;
        std::string usage;
        std::function<bool(std::span<const std::string>)> run;
        Suggestions suggestions;
    };

    static std::string Describe(const char* parameter, bool);
    static std::string Describe(const char* parameter, int);
    static std::string Describe(const char* parameter, float);
    static std::string Describe(const char* parameter, const std::string&);
    static bool Parse(const std::string& word, bool& value);
    static bool Parse(const std::string& word, int& value);
    static bool Parse(const std::string& word, float& value);
    static bool Parse(const std::string& word, std::string& value);

    static const Command* Find(std::string_view name);

    std::map<std::string, Command> _commands;
    std::vector<std::string> _history;
    std::mutex _logMutex;
    std::deque<Line> _log;
    LogListener _logListener;
};

}  // namespace Corvane::Engine
