#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/names.h"
#include "engine/assets/reflected.h"

namespace Corvane {

/// A set of configuration assets, at most one of each class.
class GameConfiguration : public Asset {
public:
    std::vector<Asset*> configs;

    void Fields(FieldList& fields) override;
    void Validate(const ContentNode& node) const override;

    template <class T>
    T* GetConfig() const {
        for (Asset* config : configs) {
            if (T* match = dynamic_cast<T*>(config)) return match;
        }
        return nullptr;
    }

    template <class T>
    void SetConfig(T& config) {
        const auto present = std::ranges::find(configs, GetConfig<T>());
        (present == configs.end() ? configs.emplace_back() : *present) = &config;
    }
};

/// The assets that one cohort gets in place of the default ones of the same class. Its name is the cohort's.
class ConfigVariant : public Asset {
public:
    /// An empty entry is reported at each merge, and the others still apply.
    std::vector<Asset*> overrides;

    void Fields(FieldList& fields) override;
};

/// The default configuration and its variants.
class ABTestConfigMap : public Asset {
public:
    static constexpr const char* cohortPreference = "cvn.debugCohort";

    bool forceDefault = false;
    ConfigVariant* forcedVariant = nullptr;
    GameConfiguration* defaultConfig = nullptr;
    std::vector<ConfigVariant*> variants;

    void Fields(FieldList& fields) override;

    /// The set for the player's cohort: a new one named after its variant, or else the default set itself.
    std::shared_ptr<GameConfiguration> GetGameConfig() const;
    /// Null for the default set, also where the cohort's name is empty.
    const ConfigVariant* currentVariant() const;
    static std::optional<std::string> GetPardixCohortName();

private:
    std::shared_ptr<GameConfiguration> MergeVariant(const ConfigVariant* variant) const;
    /// The set of the player's cohort even where the default is forced.
    std::shared_ptr<GameConfiguration> GetGameConfiguration() const { return MergeVariant(currentVariant()); }
    static bool IsControlGroup(const std::string& cohortName) {
        return cohortName.find("Control") != std::string::npos;
    }
};

}  // namespace Corvane
