/*
 * Keeps a map of strings in memory and mirrors it to a JSON file: the constructor loads it once,
 * Get answers from memory, and Set and Delete rewrite the whole file.
 */
#include "engine/host/preferences.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace Corvane::Engine {

Preferences::Preferences(const std::filesystem::path& dataFolder) : _file(dataFolder / "preferences.json") {
    // A missing file is normal on a first run, so it leaves the map empty without a warning.
    if (std::error_code error; !std::filesystem::exists(_file, error)) return;
    try {
        nlohmann::json::parse(Files::Read(_file)).get_to(_values);
    } catch (const std::exception& error) {
        Log::Warning(fmt::format("{} cannot be read and is ignored: {}", _file.string(), error.what()));
    }
}

std::optional<std::string> Preferences::Get(const std::string& key) {
    const auto value = current()._values.find(key);
    return value == current()._values.end() ? std::nullopt : std::optional(value->second);
}

void Preferences::Set(const std::string& key, const std::string& value) {
    current()._values[key] = value;
    current().Write();
}

void Preferences::Delete(const std::string& key) {
    if (current()._values.erase(key) > 0) current().Write();
}

void Preferences::Write() const {
    // By default dump throws on invalid UTF-8. Replacing the bad bytes lets the other entries
    // still be saved.
    const auto replaceBadText = nlohmann::json::error_handler_t::replace;
    Log::Guard([&] { Files::Replace(_file, nlohmann::json(_values).dump(2, ' ', false, replaceBadText)); });
}

}  // namespace Corvane::Engine
