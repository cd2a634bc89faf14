#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/names.h"
#include "engine/assets/reflected.h"

namespace Corvane {

/// What the stores call one achievement or leaderboard.
struct PlatformIds {
    std::string id;
    std::string iosId;
    std::string androidId;

    void Fields(FieldList& fields);
};

class AchievementConfig : public Asset {
public:
    using Definition = PlatformIds;

    std::vector<Definition> achievements;

    void Fields(FieldList& fields) override;
    /// The first definition of an id counts. An unknown id is logged.
    std::optional<std::string> GetPlatformDependentId(const std::string& achievementId);

private:
    std::map<std::string, Definition> _achievementConfigMap;
};

class LeaderboardConfig : public Asset {
public:
    struct Definition : PlatformIds {
        std::string devAndroidId;

        void Fields(FieldList& fields);
    };

    std::vector<Definition> leaderboards;

    void Fields(FieldList& fields) override;
    /// The first definition of an id counts. An unknown id is logged.
    std::optional<std::string> GetPlatformDependentId(const std::string& leaderboardId);

private:
    std::map<std::string, Definition> _leaderboardConfigMap;
};

}  // namespace Corvane
