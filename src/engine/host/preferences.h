#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/core/service.h"

namespace Corvane::Engine {

/// A few texts kept on the device, apart from the game's save files. Every change is written at once.
class Preferences : public Service<Preferences> {
public:
    explicit Preferences(const std::filesystem::path& dataFolder);

    static std::optional<std::string> Get(const std::string& key);
    static void Set(const std::string& key, const std::string& value);
    static void Delete(const std::string& key);

private:
    void Write() const;

    std::filesystem::path _file;
    std::map<std::string, std::string> _values;
};

}  // namespace Corvane::Engine
