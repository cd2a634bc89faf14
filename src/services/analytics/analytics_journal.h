#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <string_view>

#include "common/names.h"

namespace Corvane {

/// Where the analytics calls end: a file in the data folder with one line of JSON for each. Nothing leaves the
/// device. A full file becomes NAME.old, replacing the one before. It never throws.
class AnalyticsJournal {
public:
    static constexpr const char* fileName = "analytics.jsonl";
    static constexpr std::uintmax_t fullSize = 128 * 1024;

    void Record(std::string_view sdk, std::string_view call, const nlohmann::ordered_json& arguments);

private:
    bool _hasWarned = false;
};

}  // namespace Corvane
