/*
 * Looks up the Android id of an achievement or leaderboard by the game's own id. Both configs
 * share one template, and each passes in its own list, its own map and a prefix for the error
 * text.
 */
#include "ui/extras/platform_id_tables.h"

#include "engine/assets/fields.h"
#include "engine/core/log.h"

namespace Corvane {
namespace {

template <class Definition>
std::optional<std::string> FindAndroidId(const std::vector<Definition>& list, std::map<std::string, Definition>& map,
                                         const std::string& id, const std::string& errorPrefix) {
    // The map is filled on the first lookup, so later changes to a filled list go unnoticed.
    if (map.empty()) {
        // emplace leaves an existing key alone, which is what makes the first of two equal ids
        // win.
        for (const Definition& definition : list) map.emplace(definition.id, definition);
    }
    // A known id with an empty androidId yields an empty string, not nullopt.
    if (const auto found = map.find(id); found != map.end()) return found->second.androidId;
    Log::Error(errorPrefix + id + " not found in definition!");
    return std::nullopt;
}

}  // namespace

void PlatformIds::Fields(FieldList& fields) {
    fields.Require("id", id).Add("iosId", iosId).Add("androidId", androidId);
}

void AchievementConfig::Fields(FieldList& fields) { fields.Add("achievements", achievements); }

std::optional<std::string> AchievementConfig::GetPlatformDependentId(const std::string& achievementId) {
    return FindAndroidId(achievements, _achievementConfigMap, achievementId, "Achievement: ");
}

void LeaderboardConfig::Definition::Fields(FieldList& fields) {
    PlatformIds::Fields(fields);
    fields.Add("devAndroidId", devAndroidId);
}

void LeaderboardConfig::Fields(FieldList& fields) { fields.Add("leaderboards", leaderboards); }

std::optional<std::string> LeaderboardConfig::GetPlatformDependentId(const std::string& leaderboardId) {
    return FindAndroidId(leaderboards, _leaderboardConfigMap, leaderboardId, "Leaderboard: ");
}

}  // namespace Corvane
