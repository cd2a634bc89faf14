#include <set>

#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "game_core/camera/world_followers.h"
#include "game_support/fight_test.h"
#include "gameplay/combat/damage_dealt_label.h"
#include "gameplay/skills/skill.h"
#include "ui/combat/overhead_views.h"
#include "ui/combat/robot_effects.h"
#include "ui/skills/skill_views.h"

namespace Corvane::Testing {
namespace {

class CombatViewsTest : public FightTest {
protected:
    /// The views of a class that are out of their pool.
    template <class View>
    static std::vector<View*> InUse() {
        std::vector<View*> views = Scenes::FindAll<View>();
        std::erase_if(views, [](const View* view) { return !view->isRunning(); });
        return views;
    }

    template <class View, class Part>
    static Part& PartOfOnly() {
        const std::vector<View*> views = InUse<View>();
        if (views.size() != 1) throw std::logic_error(fmt::format("{} views are in use", views.size()));
        return views.front()->object().template GetInChildren<Part>();
    }

    static float FlashOf(const EntityRef& robot) {
        return robot->view().view->GetInChildren<MeshRenderer>().material().GetFloat(MaterialProperty::additiveValue);
    }
};

TEST_F(CombatViewsTest, ABarShowsOnceItsEnemyIsHurtAndStartsAfreshForTheNext) {
    StartFight();
    for (int use = 0; use < 2; ++use) {
        const EntityRef enemy = SpawnTarget({0, 0, 4});
        Image& bar = PartOfOnly<EnemyHealthView, Image>();
        EXPECT_FALSE(bar.isEnabled());

        RequestHit(player(), *enemy, 25);
        Tick();
        EXPECT_TRUE(bar.isEnabled());
        EXPECT_FLOAT_EQ(bar.material->GetFloat(MaterialProperty::progress), 0.75f);

        enemy->setDestroy(true);
        Tick(2);
        EXPECT_TRUE(InUse<EnemyHealthView>().empty());
    }
}

TEST_F(CombatViewsTest, TheEndOfAnEnemyThatNeverGotItsViewsIsIgnored) {
    StartFight();
    SpawnTarget({0, 0, 4});
    for (const auto flag : {&GameEntity::setEnemy, &GameEntity::setTurret}) {
        GameEntity* fleeting = game().CreateEntity();
        (fleeting->*flag)(true);
        fleeting->Destroy();
    }
    Tick(2);
    EXPECT_EQ(InUse<EnemyHealthView>().size(), 1u);
    EXPECT_EQ(InUse<EnemyAboutToAttackView>().size(), 1u);
}

TEST_F(CombatViewsTest, TheWarningShowsWhileItsEnemyAims) {
    StartFight({{"TestWeapon.json", WeaponOf("MeleeWeapon", "")}});
    const EntityRef enemy = Spawn({0, 0, 4});
    Tick();
    const Label& warning = PartOfOnly<EnemyAboutToAttackView, Label>();
    EXPECT_FALSE(warning.isEnabled());
    app().RunFor(0.3);
    EXPECT_TRUE(warning.isEnabled());
    app().RunFor(0.4);
    EXPECT_TRUE(enemy->hasLastAttackTime());
    EXPECT_FALSE(warning.isEnabled());
}

TEST_F(CombatViewsTest, ADamageNumberRisesFadesAndIsUsedAgain) {
    StartFight();
    const EntityRef enemy = SpawnTarget({0, 0, 4});
    // The number's own height over the hit, where the template puts it clear of the warning sign.
    constexpr float rest = 1;
    for (const auto& [defender, color] : {std::pair(enemy.get(), Color()), {&player(), {1, 0, 0}}}) {
        RequestHit(*enemy, *defender, 9.99f);
        Tick();
        const Label& number = PartOfOnly<DamageDealtLabel, Label>();
        EXPECT_EQ(number.text(), "9");
        EXPECT_EQ(number.color, color);
        EXPECT_LT(number.transform().localPosition().y, rest + 0.2f);

        app().RunFor(0.4);
        EXPECT_FLOAT_EQ(number.transform().localPosition().y, rest + 1);
        EXPECT_LT(number.color.a, 0.5f);
        app().RunFor(0.14);
        EXPECT_TRUE(InUse<DamageDealtLabel>().empty());
    }
}

TEST_F(CombatViewsTest, EveryNumberStandsOverItsDefenderWithASmallScatterAcross) {
    StartFight();
    const Vector3 spot(1.5f, 0, 4);
    const EntityRef enemy = SpawnTarget(spot);
    for (int hit = 0; hit < 6; ++hit) RequestHit(player(), *enemy, 10 + hit);
    Tick();
    RequestHit(player(), *enemy, 30);
    Tick();

    const std::vector<DamageDealtLabel*> numbers = InUse<DamageDealtLabel>();
    ASSERT_EQ(numbers.size(), 7u);
    std::set<float> scatters;
    for (const DamageDealtLabel* number : numbers) {
        const Vector3 at = number->transform().position();
        EXPECT_LE(std::abs(at.x - spot.x), 0.2f);
        EXPECT_FLOAT_EQ(at.y, 4);
        EXPECT_FLOAT_EQ(at.z, spot.z);
        scatters.insert(at.x);
    }
    EXPECT_GT(scatters.size(), 1u) << "the scatter is drawn afresh for each number";
}

TEST_F(CombatViewsTest, ATurretsMachineStandsBesideThePlayerClearOfWallsWithItsBarAndTimerOverIt) {
    StartFight();
    const Skill& skill = *AssetLibrary::Find<Skill>("Turret");
    // In the open, and with the block of the room where the machine would stand first.
    for (const Vector3& place : {Vector3(0, 0, 0), Vector3(-4.3f, 0, 0.5f)}) {
        Teleport(player(), place);
        Tick();
        game().CreateEntity()->AddUseSkillRequest(skill.FindEntity(game())->id().value, player().id().value);
        Tick();
        const EntityRef turret = game().GetGroup(GameMatcher::Turret).GetSingleEntity();
        ASSERT_TRUE(NearlyEqual(turret->position().value, place));

        const Vector3 machine = turret->view().view->FindChild("Stand")->transform().position();
        EXPECT_GT(glm::distance(Flattened(machine), place), 0.55f + 0.6f) << "the player's girth and the machine's";
        EXPECT_FALSE(Physics::TouchesSphere(machine + 0.7f * Axis::up, 0.5f, LayerMask::Of({"Obstacles"})));
        for (const Behaviour* overhead : {static_cast<Behaviour*>(InUse<EnemyHealthView>().at(0)),
                                          static_cast<Behaviour*>(InUse<TurretTimerView>().at(0))}) {
            const Vector3 shown = overhead->object().FindInParents<FollowEntityPosition>()->transform().position();
            EXPECT_TRUE(NearlyEqual(Flattened(shown), Flattened(machine)));
        }
        turret->setDestroy(true);
        Tick(2);
    }
}

TEST_F(CombatViewsTest, ATurretsMachineStepsToASideFromWhichItsShotsClearTheBlock) {
    StartFight();
    // Seen past the block's corner from the turret's point, but behind the block from the side its machine takes
    // first.
    const EntityRef target = SpawnTarget({-8, 0, 2});
    player().setAttackCommand(false);
    const Skill& skill = *AssetLibrary::Find<Skill>("Turret");
    game().CreateEntity()->AddUseSkillRequest(skill.FindEntity(game())->id().value, player().id().value);
    app().RunFor(2);

    const EntityRef turret = game().GetGroup(GameMatcher::Turret).GetSingleEntity();
    const Vector3 machine = turret->view().view->FindChild("Stand")->transform().position() + 0.7f * Axis::up;
    const Vector3 line = target->position().value + 0.7f * Axis::up - machine;
    EXPECT_FALSE(Physics::CastRay(machine, line, glm::length(line), LayerMask::Of({"Obstacles"})));
    EXPECT_GT(LossOf(*target), 20);
}

TEST_F(CombatViewsTest, OnlyTheRobotThatIsHitFlashes) {
    StartFight();
    const EntityRef hit = SpawnTarget({0, 0, 4});
    const EntityRef spared = SpawnTarget({0, 0, -4});
    RequestHit(player(), *hit, 1000);
    Tick();
    EXPECT_GT(FlashOf(hit), 0.5f);
    EXPECT_EQ(FlashOf(spared), 0);

    const Ref<SceneObject> view = hit->view().view;
    Tick();
    const EntityRef heir = SpawnTarget({0, 0, 4});
    ASSERT_EQ(heir->view().view, view);
    EXPECT_EQ(FlashOf(heir), 0);
}

TEST_F(CombatViewsTest, AWreckDissolvesAndGoesBackToItsPoolOnce) {
    StartFight();
    const auto kill = [&](const Vector3& place) {
        RequestHit(player(), *SpawnTarget(place), 1000);
        Tick();
    };
    for (int use = 0; use < 2; ++use) {
        kill({0, 0, 8});
        const Material& material = PartOfOnly<RobotDestructionTemplateView, MeshRenderer>().material();
        EXPECT_EQ(material.GetFloat(MaterialProperty::dissolveAmount), 0);
        ASSERT_TRUE(app().RunUntil([] { return InUse<RobotDestructionTemplateView>().empty(); }, 3));
        EXPECT_EQ(material.GetFloat(MaterialProperty::dissolveAmount), 1);
        app().RunFor(2);
    }

    // One that had gone back twice would now be handed out twice.
    kill({0, 0, 8});
    kill({0, 0, -8});
    EXPECT_EQ(InUse<RobotDestructionTemplateView>().size(), 2u);
}

TEST_F(CombatViewsTest, EachExplosionShowsAnEffectForAWhile) {
    StartFight({{"Bomb.json", ShotOf("ExplosiveProjectile", R"("explosionRange": 3)")},
                {"+Explosion.json", R"({"behaviours": {"Rotate": {}}, "tag": "Blast"})"}});
    const auto shown = [] {
        return std::ranges::count(InUse<Behaviour>(), "Blast",
                                  [](const Behaviour* each) { return each->object().tag(); });
    };
    for (int i = 0; i < 2; ++i) Fire("Bomb", {}, 0)->setDestroy(true);
    Tick();
    EXPECT_EQ(shown(), 2);
    EXPECT_TRUE(app().RunUntil([&] { return shown() == 0; }, 5));
}

}  // namespace
}  // namespace Corvane::Testing
