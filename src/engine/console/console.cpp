/*
 * Turns typed lines into calls on registered owners and keeps what was typed and logged. Execute
 * splits a line into words, records it, finds the command by its first word and hands the rest to
 * the command's run, which parses them all before it calls the owner. Commands whose owner is gone
 * stay in the map, but lookup, completion and usages pass over them. The log arrives through a
 * listener and has its own mutex.
 */
#include "engine/console/console.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iomanip>
#include <sstream>

#include "engine/core/parse.h"

namespace Corvane::Engine {
namespace {

constexpr std::size_t keptLines = 200;

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    for (char& letter : lowered) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return lowered;
}

std::vector<std::string> Words(std::string_view line) {
    std::istringstream stream{std::string(line)};
    std::vector<std::string> words;
    // A word that opens with a double quote runs to the closing one, so spawn "big crate" 2 gives
    // three words.
    for (std::string word; stream >> std::quoted(word);) words.push_back(word);
    return words;
}

}  // namespace

// The listener runs on the thread that logs, inside Log::Write and its lock, so it must not log
// itself. It is the last member, so it starts after and ends before the mutex and the deque that
// it uses.
Console::Console()
    : _logListener([this](LogLevel level, std::string_view text) {
          const std::scoped_lock lock(_logMutex);
          if (_log.size() == keptLines) _log.pop_front();
          _log.push_back({level, std::string(text)});
      }) {}

bool Console::Execute(std::string_view line) {
    const std::vector<std::string> words = Words(line);
    if (words.empty()) return true;
    // A repeated line moves to the end instead of standing twice.
    std::erase(current()._history, line);
    current()._history.emplace_back(line);
    Log::Info(fmt::format("> {}", line));

    const Command* command = Find(words.front());
    if (!command) {
        Log::Warning(fmt::format("Unknown command \"{}\". Usage:\n{}", words.front(), fmt::join(Usages(), "\n")));
        return false;
    }
    // Starts true so that a command that throws gets no usage warning on top; hasRun makes the
    // result false then.
    bool isUnderstood = true;
    const bool hasRun = Log::Guard([&] { isUnderstood = command->run(std::span(words).subspan(1)); });
    if (!isUnderstood) Log::Warning("Usage: " + command->usage);
    return hasRun && isUnderstood;
}

std::vector<std::string> Console::Completions(std::string_view start) {
    std::vector<std::string> lines;
    for (const auto& [name, command] : current()._commands) {
        if (!command.owner) continue;
        if (start.find(' ') == std::string_view::npos) {
            lines.push_back(name);
        } else if (command.suggestions) {
            for (const std::string& value : command.suggestions()) lines.push_back(fmt::format("{} {}", name, value));
        }
    }
    std::erase_if(lines, [&](const std::string& line) { return !Lowered(line).starts_with(Lowered(start)); });
    return lines;
}

std::vector<std::string> Console::Usages(std::string_view text) {
    std::vector<std::string> usages;
    for (const auto& [name, command] : current()._commands) {
        if (command.owner && Lowered(name).find(Lowered(text)) != std::string::npos) usages.push_back(command.usage);
    }
    return usages;
}

std::deque<Console::Line> Console::log() {
    const std::scoped_lock lock(current()._logMutex);
    // A copy, so that the caller can read it without the lock.
    return current()._log;
}

std::string Console::Describe(const char* parameter, bool) { return fmt::format(" <{}: true|false>", parameter); }
std::string Console::Describe(const char* parameter, int) { return fmt::format(" <{}: integer>", parameter); }
std::string Console::Describe(const char* parameter, float) { return fmt::format(" <{}: number>", parameter); }
std::string Console::Describe(const char* parameter, const std::string&) { return fmt::format(" <{}>", parameter); }

bool Console::Parse(const std::string& word, bool& value) {
    value = Lowered(word) == "true" || word == "1";
    return value || Lowered(word) == "false" || word == "0";
}

bool Console::Parse(const std::string& word, int& value) {
    const std::optional<int> number = ParseNumber<int>(word);
    value = number.value_or(0);
    return number.has_value();
}

bool Console::Parse(const std::string& word, float& value) {
    // NaN marks a failed parse, so the one check below turns down bad text and infinity alike.
    value = ParseNumber<float>(word).value_or(NAN);
    return std::isfinite(value);
}

bool Console::Parse(const std::string& word, std::string& value) {
    value = word;
    return true;
}

const Console::Command* Console::Find(std::string_view name) {
    // A scan instead of a map lookup, since the keys keep their case and the comparison ignores
    // it.
    for (const auto& [known, command] : current()._commands) {
        if (command.owner && Lowered(known) == Lowered(name)) return &command;
    }
    return nullptr;
}

}  // namespace Corvane::Engine
