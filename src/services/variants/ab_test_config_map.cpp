/*
 * Chooses the set of configuration assets the game runs with. A forced default comes first, then a
 * forced variant, then the variant named after the stored cohort, and otherwise the default set.
 * MergeVariant builds a new set in which a variant's overrides take the place of default assets of
 * the same class.
 */
#include "services/variants/ab_test_config_map.h"

#include <set>
#include <typeindex>

#include "common/logging/cvn_logger.h"
#include "engine/assets/fields.h"
#include "engine/host/preferences.h"

namespace Corvane {

void GameConfiguration::Fields(FieldList& fields) { fields.Add("configs", configs); }

void GameConfiguration::Validate(const ContentNode& node) const {
    std::set<std::type_index> types;
    for (const Asset* config : configs) {
        // MergeVariant replaces by class, so two configs of one class would both turn into the
        // same override.
        node.Require(types.insert(typeid(*config)).second, "configs", "it holds two of " + TypeName(typeid(*config)));
    }
}

void ConfigVariant::Fields(FieldList& fields) { fields.AddEmptiable("overrides", overrides); }

void ABTestConfigMap::Fields(FieldList& fields) {
    fields.Add("forceDefault", forceDefault, "Always use the default set")
        .Add("forcedVariant", forcedVariant, "Use this variant whatever the cohort")
        .Require("defaultConfig", defaultConfig)
        .Add("variants", variants);
}

std::shared_ptr<GameConfiguration> ABTestConfigMap::GetGameConfig() const {
    return MergeVariant(forceDefault ? nullptr : currentVariant());
}

const ConfigVariant* ABTestConfigMap::currentVariant() const {
    if (forcedVariant) return forcedVariant;
    const std::optional<std::string> cohort = GetPardixCohortName();
    if (!cohort || cohort->empty()) return nullptr;
    // A cohort that no variant is named after gets the default set.
    const auto match = std::ranges::find(variants, *cohort, &Asset::name);
    return match == variants.end() ? nullptr : *match;
}

std::optional<std::string> ABTestConfigMap::GetPardixCohortName() { return Preferences::Get(cohortPreference); }

std::shared_ptr<GameConfiguration> ABTestConfigMap::MergeVariant(const ConfigVariant* variant) const {
    // The default set is an asset, which lives as long as the content; nothing here owns it.
    if (!variant) return {std::shared_ptr<GameConfiguration>(), defaultConfig};

    auto merged = std::make_shared<GameConfiguration>();
    merged->setName(variant->name());
    // Copies the pointers, not the assets, so replacing entries leaves the default set's own list
    // untouched.
    merged->configs = defaultConfig->configs;

    for (Asset* replacement : variant->overrides) {
        if (!replacement) {
            CvnLogger::LogError("Null override found in variant " + variant->name());
            continue;
        }
        for (Asset*& config : merged->configs) {
            // The runtime classes must be identical; a derived class does not replace its base. An
            // override without a counterpart adds nothing, and of two with the same class the
            // later one stays.
            if (typeid(*config) == typeid(*replacement)) config = replacement;
        }
    }
    return merged;
}

}  // namespace Corvane
