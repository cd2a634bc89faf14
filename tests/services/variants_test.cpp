/*
 * Checks how a variant of the game's configuration is chosen and applied. The first test goes the
 * whole way, from a content file through the driver's commands to the configs that the restarted
 * game resolves. The second builds sets and variants by hand and asks the map directly, one case
 * at a time, which set it gives for a stored cohort and the two forcing options.
 */
#include <gmock/gmock.h>

#include "engine/host/preferences.h"
#include "game_core/time/slowmotion.h"
#include "game_support/game_test.h"
#include "gameplay/player/input_config.h"
#include "gameplay/projectiles/projectile.h"
#include "services/variants/ab_test_config_map.h"

namespace Corvane::Testing {
namespace {

using testing::Each;
using testing::EndsWith;
using testing::IsEmpty;
using testing::Not;

class VariantsTest : public GameTest {};

// The null stands between two good overrides, so the test shows that those before it and those
// after it both apply.
TEST_F(VariantsTest, AnEmptyOverrideIsReportedAndTheVariantsOthersStillApply) {
    Boot({{"+SlowMotion.json", R"({"overrides": [{"base": "SlowmotionConfig", "isEnabled": true}, null,
        {"base": "InputConfig", "useButtonToAttack": true}]})"}});
    // The variant is loaded but not yet picked, so the default still holds.
    EXPECT_FALSE(Resolve<SlowmotionConfig>().isEnabled);

    driver().RunCommand("PickABTestGroup SlowMotion");
    // The picked group is in force only after a restart.
    driver().RunCommand("RestartGame");
    EXPECT_EQ(Resolve<GameConfiguration>().name(), "SlowMotion");
    EXPECT_TRUE(Resolve<SlowmotionConfig>().isEnabled);
    EXPECT_TRUE(Resolve<InputConfig>().useButtonToAttack);
    const std::vector<std::string> errors = app().log().TakeErrors();
    // Each also accepts an empty list, so without this line a silent game would pass.
    EXPECT_THAT(errors, Not(IsEmpty()));
    EXPECT_THAT(errors, Each(EndsWith("Null override found in variant SlowMotion")));
}

TEST_F(VariantsTest, TheCohortGetsTheFirstVariantOfItsNameWhereNothingIsForced) {
    Boot();
    Projectile shot;
    Projectile otherShot;
    ExplosiveProjectile bomb;
    InputConfig input;
    InputConfig otherInput;
    GameConfiguration defaults;
    defaults.setName("Defaults");
    defaults.configs = {&shot, &input};
    const auto variant = [](std::string name, std::vector<Asset*> overrides) {
        auto made = std::make_unique<ConfigVariant>();
        made->setName(std::move(name));
        made->overrides = std::move(overrides);
        return made;
    };
    // Its empty name equals the empty cohort, which must still give the defaults.
    const auto unnamed = variant("", {&otherInput});
    // The two namesakes replace different configs, so the result tells which was used: the first
    // gives shot and otherInput, the second otherShot and input.
    const auto first = variant("Twice", {&otherInput});
    const auto second = variant("Twice", {&otherShot});
    // A type must match exactly.
    const auto derived = variant("Derived", {&bomb});

    // One row: the stored cohort, if there is one, the two forcing options, and the name and
    // configs of the set they must give.
    struct Case {
        std::string_view what;
        std::optional<std::string> cohort;
        ConfigVariant* forcedVariant;
        bool forceDefault;
        std::string name;
        std::vector<Asset*> configs;
    };
    for (const Case& each : std::initializer_list<Case>{
             {"no cohort", std::nullopt, nullptr, false, "Defaults", {&shot, &input}},
             {"an empty cohort", "", nullptr, false, "Defaults", {&shot, &input}},
             {"a cohort of no variant", "Nobody", nullptr, false, "Defaults", {&shot, &input}},
             {"a name that two variants bear", "Twice", nullptr, false, "Twice", {&shot, &otherInput}},
             {"a derived type", "Derived", nullptr, false, "Derived", {&shot, &input}},
             {"a forced variant", "Twice", second.get(), false, "Twice", {&otherShot, &input}},
             {"the default forced over a variant", "Twice", second.get(), true, "Defaults", {&shot, &input}},
         }) {
        SCOPED_TRACE(each.what);
        ABTestConfigMap map;
        map.defaultConfig = &defaults;
        map.variants = {unnamed.get(), first.get(), second.get(), derived.get()};
        map.forcedVariant = each.forcedVariant;
        map.forceDefault = each.forceDefault;
        if (each.cohort) {
            Preferences::Set(ABTestConfigMap::cohortPreference, *each.cohort);
        } else {
            // Preferences outlive the map made for each case, so a case without a cohort has to
            // remove what an earlier one stored.
            Preferences::Delete(ABTestConfigMap::cohortPreference);
        }

        const std::shared_ptr<GameConfiguration> set = map.GetGameConfig();
        EXPECT_EQ(set->name(), each.name);
        EXPECT_EQ(set->configs, each.configs);
        // Compares addresses: the defaults come back as the very same object, and a variant gives
        // a set of its own.
        EXPECT_EQ(set.get() == &defaults, each.name == "Defaults") << "the default set is no copy";
        // Overrides must go into the variant's own set; written into the defaults, they would
        // spoil the cases that follow.
        EXPECT_EQ(defaults.configs, (std::vector<Asset*>{&shot, &input}));
    }
}

}  // namespace
}  // namespace Corvane::Testing
