/*
 * Appends each analytics call as one JSON line, moving a full file aside first and turning file
 * errors into a single warning.
 */
#include "services/analytics/analytics_journal.h"

#include <nlohmann/json.hpp>

#include "common/logging/cvn_logger.h"
#include "engine/core/files.h"
#include "engine/host/device.h"

namespace Corvane {

void AnalyticsJournal::Record(std::string_view sdk, std::string_view call, const nlohmann::ordered_json& arguments) {
    namespace fs = std::filesystem;
    const nlohmann::ordered_json line{{"sdk", sdk}, {"call", call}, {"arguments", arguments}};
    const fs::path path = Device::dataFolder() / fileName;
    try {
        // The size is tested before the append, so the last line may carry a file past fullSize.
        if (fs::exists(path) && fs::file_size(path) >= fullSize) fs::rename(path, path.string() + ".old");
        // Invalid UTF-8 is replaced, because the JSON error it would otherwise raise is not a
        // std::system_error and would escape the catch below.
        Files::Append(path, line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
    } catch (const std::system_error& error) {
        if (!std::exchange(_hasWarned, true)) CvnLogger::LogWarning("Analytics", error.what());
    }
}

}  // namespace Corvane
