/*
 * Kills or clears away entities and checks what goes with them and what remains: the items they
 * own vanish, and a kill leaves a short-lived effect at the spot. Robot and Items build the owner
 * and its belongings, a test sets flags on the owner and ticks, and Standing and the effect
 * lookups then read the result. The last test covers view requests, where one entity without a
 * template must not hold up another.
 */
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "game_core/destruction/destruction_template_view.h"
#include "game_support/game_test.h"
#include "gameplay/items/armor.h"
#include "gameplay/weapons/weapon.h"

namespace Corvane::Testing {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

class DestroyTest : public GameTest {
protected:
    void SetUp() override {
        Boot({{"Dust.json", R"({"type": "Template", "behaviours": {"DestructionTemplateView": {"lifeTime": 0.1}}})"},
              {"Smoke.json", R"({"type": "Template", "behaviours": {"DestructionTemplateView": {"lifeTime": 0.1}}})"}});
    }

    // Creates the victim with Dust as its normal effect and no template of its own for explosions.
    // The rotation of 90 is what the first test later reads back from the effect's forward
    // direction.
    GameEntity& Robot(Vector3 position) {
        GameEntity& robot = *game().CreateEntity();
        robot.AddPosition(position);
        robot.AddRotation(90);
        robot.AddCreationTime(Time::time());
        robot.AddDestructionTemplate(&AssetLibrary::Get<Template>("Dust"), nullptr);
        return robot;
    }

    /// A weapon and an armor that the owner uses, and a spare weapon.
    std::vector<EntityRef> Items(GameEntity& owner) {
        std::vector<EntityRef> items;
        for (int item = 0; item < 3; ++item) {
            GameEntity& entity = *game().CreateEntity();
            entity.AddLevel(1);
            entity.AddOwnerEntityId(owner.id().value);
            if (item == 1) {
                auto& armor = AssetLibrary::Get<Armor>("BulwarkArmor");
                entity.AddEquipmentItem(&armor);
                entity.AddArmor(&armor);
                owner.AddEquippedArmor(&entity);
            } else {
                auto& weapon = *AssetLibrary::All<Weapon>().front();
                entity.AddEquipmentItem(&weapon);
                entity.AddWeapon(&weapon);
                // The third item is tied to its owner by the owner id alone, so it shows that
                // unequipped items go as well.
                if (item == 0) owner.AddEquippedWeapon(&entity);
            }
            items.emplace_back(&entity);
        }
        return items;
    }

    // An EntityRef turns false once its entity is gone, so items can be counted after their
    // owner's death without touching dead entities.
    static int Standing(const std::vector<EntityRef>& items) {
        return static_cast<int>(std::ranges::count_if(items, [](const EntityRef& item) { return bool(item); }));
    }

    static std::vector<DestructionTemplateView*> Effects() { return Scenes::FindAll<DestructionTemplateView>(); }
    static std::vector<std::string> EffectNames() {
        std::vector<std::string> names;
        for (const DestructionTemplateView* effect : Effects()) names.push_back(effect->object().name());
        return names;
    }
};

TEST_F(DestroyTest, AKilledEnemyLeavesItsEffectAndTakesEveryItemAlong) {
    GameEntity& enemy = Robot({2, 0, 1});
    enemy.setEnemy(true);
    const std::vector<EntityRef> items = Items(enemy);
    // These belong to another entity that stays alive, which proves that the clean-up goes by
    // owner and does not sweep up every item.
    const std::vector<EntityRef> playerItems = Items(*game().CreateEntity());

    enemy.setKilled(true);
    enemy.setDestroy(true);
    Tick();
    EXPECT_EQ(Standing(items), 0);
    EXPECT_EQ(Standing(playerItems), 3);

    ASSERT_EQ(Effects().size(), 1u);
    const Transform& effect = Effects().front()->transform();
    EXPECT_EQ(effect.position(), Vector3(2, 0, 1));
    // A yaw of 90 turns the forward axis from +z to +x, so the effect has taken over the robot's
    // rotation.
    EXPECT_NEAR(glm::distance(effect.forward(), Vector3(1, 0, 0)), 0, 1e-5f);
    // Six ticks of 0.02 s make 0.12 s, just past the effect's life time of 0.1 s.
    Tick(6);
    EXPECT_TRUE(Effects().empty()) << "back in the pool after its life time";
}

TEST_F(DestroyTest, ATurretClearedAwayTakesItsItemsAndAnExplosionWithoutItsOwnEffectLeavesTheNormalOne) {
    GameEntity& turret = Robot({0, 0, 0});
    turret.setTurret(true);
    turret.AddDepleteHealthDuration(10);
    turret.AddMaxHealth(100);
    turret.AddHealth(100);
    const std::vector<EntityRef> items = Items(turret);
    turret.setDestroy(true);
    Tick();
    EXPECT_EQ(Standing(items), 0);
    EXPECT_TRUE(Effects().empty()) << "not killed, so no effect";

    GameEntity& blown = Robot({0, 0, 0});
    // The second template is null here, so a death by explosion falls back on the first one, Dust.
    blown.setExplosionDamage(true);
    blown.setKilled(true);
    Tick();
    EXPECT_THAT(EffectNames(), ElementsAre(StartsWith("Dust")));

    blown.ReplaceDestructionTemplate(&AssetLibrary::Get<Template>("Dust"), &AssetLibrary::Get<Template>("Smoke"));
    // The flag is still set from the first kill, so it is dropped and set again to make a new
    // kill. The Dust effect is only a tick or so old by then and may still stand, hence Contains
    // instead of an exact list.
    blown.setKilled(false);
    blown.setKilled(true);
    Tick();
    EXPECT_THAT(EffectNames(), Contains(StartsWith("Smoke")));
}

TEST_F(DestroyTest, AViewAskedForWithoutATemplateIsReportedAndTheOthersStillLoad) {
    GameEntity& blank = *game().CreateEntity();
    blank.AddLoadViewRequest(nullptr);
    GameEntity& seen = *game().CreateEntity();
    seen.AddLoadViewRequest(&AssetLibrary::Get<Template>("Smoke"));
    Tick();
    EXPECT_THAT(app().log().TakeErrors(), ElementsAre(testing::HasSubstr("without a template")));
    EXPECT_FALSE(blank.hasView() || blank.hasLoadViewRequest());
    EXPECT_TRUE(seen.hasView());
    // A second tick must log nothing: the request without a template was removed when it was
    // reported, not tried again.
    Tick();
    EXPECT_THAT(app().log().TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace Corvane::Testing
