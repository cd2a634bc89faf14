/*
 * Checks the views that fights put on screen: health bars, warnings, damage numbers, flashes,
 * wrecks and explosions. Each test starts a fight, causes hits or deaths through entities, ticks,
 * and then looks at the scene objects that resulted. Views return to pools and are used again, so
 * several tests go round twice or spawn a successor, to catch what a former use left behind. The
 * turret test instead compares positions in the simulation with the models as they are drawn.
 */
#include <limits>
#include <optional>
#include <set>

#include "engine/render/model.h"
#include "engine/render/renderer.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "game_core/movement/movement_math.h"
#include "game_support/fight_test.h"
#include "gameplay/combat/damage_dealt_label.h"
#include "gameplay/skills/skill.h"
#include "gameplay/weapons/attacker.h"
#include "gameplay/weapons/weapon.h"
#include "ui/combat/overhead_views.h"
#include "ui/combat/robot_effects.h"

namespace Corvane::Testing {
namespace {

class CombatViewsTest : public FightTest {
protected:
    /// The views of a class that are out of their pool.
    template <class View>
    static std::vector<View*> InUse() {
        // Views that rest in their pool are found as well, but are not running, which is how they
        // are told apart.
        std::vector<View*> views = Scenes::FindAll<View>();
        std::erase_if(views, [](const View* view) { return !view->isRunning(); });
        return views;
    }

    template <class View, class Part>
    static Part& PartOfOnly() {
        // Exactly one view must be out, or it would be unclear whose part is meant. It throws
        // because a function that returns a reference has nothing to return on failure.
        const std::vector<View*> views = InUse<View>();
        if (views.size() != 1) throw std::logic_error(fmt::format("{} views are in use", views.size()));
        return views.front()->object().template GetInChildren<Part>();
    }

    // How strongly the robot's material is lit up just now, from 0 for not at all.
    static float FlashOf(const EntityRef& robot) {
        return robot->view().view->GetInChildren<MeshRenderer>().material().GetFloat(MaterialProperty::additiveValue);
    }

    /// The box in the world that the models on and below an object fill as they are drawn.
    static std::pair<Vector3, Vector3> DrawnBoundsOf(const SceneObject& object) {
        std::vector<ModelInstance> instances;
        object.ForEachInChildren<MeshRenderer>([&](const MeshRenderer& mesh) { mesh.AddModels(instances); });
        // The box starts inside out, so the first vertex sets both corners. Without any vertices
        // it stays that way and no point lies within it.
        Vector3 low(std::numeric_limits<float>::max());
        Vector3 high(std::numeric_limits<float>::lowest());
        for (const ModelInstance& instance : instances) {
            for (const Mesh::Vertex& vertex : instance.model->geometry().opaque.vertices) {
                const Vector3 at(instance.matrix * Vector4(vertex.position, 1));
                low = glm::min(low, at);
                high = glm::max(high, at);
            }
        }
        return {low, high};
    }

    // Depth first, beginning with the object itself; null when neither it nor anything below it
    // has the name.
    static const SceneObject* FindBelow(const SceneObject& object, std::string_view name) {
        if (object.name() == name) return &object;
        for (const SceneObject* child : object.children()) {
            if (const SceneObject* found = FindBelow(*child, name)) return found;
        }
        return nullptr;
    }
};

// The second round shows that a bar hides again for a new enemy, even though one was just shown
// for the last.
TEST_F(CombatViewsTest, ABarShowsOnceItsEnemyIsHurtAndStartsAfreshForTheNext) {
    StartFight();
    for (int use = 0; use < 2; ++use) {
        const EntityRef enemy = SpawnTarget({0, 0, 4});
        Image& bar = PartOfOnly<EnemyHealthView, Image>();
        EXPECT_FALSE(bar.isEnabled());

        RequestHit(player(), *enemy, 25);
        Tick();
        EXPECT_TRUE(bar.isEnabled());
        // A hit of 25 leaves three quarters, so the target has 100 health.
        EXPECT_FLOAT_EQ(bar.material->GetFloat(MaterialProperty::progress), 0.75f);

        enemy->setDestroy(true);
        Tick(2);
        EXPECT_TRUE(InUse<EnemyHealthView>().empty());
    }
}

TEST_F(CombatViewsTest, TheEndOfAnEnemyThatNeverGotItsViewsIsIgnored) {
    StartFight();
    SpawnTarget({0, 0, 4});
    // The parentheses around the member call below are needed, since a call binds tighter than
    // ->*.
    for (const auto flag : {&GameEntity::setEnemy, &GameEntity::setTurret}) {
        GameEntity* fleeting = game().CreateEntity();
        (fleeting->*flag)(true);
        // Destroyed before any tick, so no system had the time to give it views; its end must not
        // take those of the living target.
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
    // The times bracket the attack: at 0.3 seconds the enemy still aims, and by 0.7 it has struck
    // and the warning is gone.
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
    // The enemy is the attacker both times and only the defender changes, so the red must come
    // from the player being the one hurt.
    for (const auto& [defender, color] : {std::pair(enemy.get(), Color()), {&player(), {1, 0, 0}}}) {
        RequestHit(*enemy, *defender, 9.99f);
        Tick();
        const Label& number = PartOfOnly<DamageDealtLabel, Label>();
        // The amount is cut off, not rounded: 9.99 shows as 9.
        EXPECT_EQ(number.text(), "9");
        EXPECT_EQ(number.color, color);
        EXPECT_LT(number.transform().localPosition().y, rest + 0.2f);

        app().RunFor(0.4);
        EXPECT_FLOAT_EQ(number.transform().localPosition().y, rest + 1);
        EXPECT_LT(number.color.a, 0.5f);
        // By now 0.54 seconds have passed and the number must be back in its pool, or the next
        // round would find two in use.
        app().RunFor(0.14);
        EXPECT_TRUE(InUse<DamageDealtLabel>().empty());
    }
}

TEST_F(CombatViewsTest, EveryNumberStandsOverItsDefenderWithASmallScatterAcross) {
    StartFight();
    const Vector3 spot(1.5f, 0, 4);
    const EntityRef enemy = SpawnTarget(spot);
    // Six hits in one frame and a seventh in the next must give seven numbers, so hits on the same
    // defender are not merged.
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
        // The view itself stays at its height, even for the six that are a frame older, because it
        // is the label below it that rises.
        EXPECT_FLOAT_EQ(at.y, 4);
        EXPECT_FLOAT_EQ(at.z, spot.z);
        scatters.insert(at.x);
    }
    EXPECT_GT(scatters.size(), 1u) << "the scatter is drawn afresh for each number";
}

/// Notes where a shot is when it deals its damage.
class ShotLanding : public Object, public IAnyDamageDealtListener {
public:
    EntityRef shot;
    int defenderId = 0;
    std::optional<Vector3> point;

    // The event names its defender by id, so hits on others are passed over. The position is
    // copied at this moment, as the shot may be gone when the test compares.
    void OnAnyDamageDealt(GameEntity* entity) override {
        if (shot && entity->targetDefenderEntityId().value == defenderId) point = shot->position().value;
    }
};

// Fires one shot at a turret and checks that it stops within the drawn machine, then that the
// turret's own shots start there too.
TEST_F(CombatViewsTest, ATurretIsHitAndShootsWhereItsMachineIsDrawn) {
    StartFight();
    const Skill& skill = *AssetLibrary::Find<Skill>("Turret");
    game().CreateEntity()->AddUseSkillRequest(skill.FindEntity(game())->id().value, player().id().value);
    Tick();
    // Out of the line of fire, and near enough for the turret to stay where it landed.
    Teleport(player(), {-2.5f, 0, 0});
    const EntityRef enemy = SpawnTarget({0, 0, 6});
    app().RunFor(1);
    const EntityRef turret = game().GetGroup(GameMatcher::Turret).GetSingleEntity();

    ShotLanding landing;
    landing.defenderId = turret->id().value;
    game().CreateEntity()->AddAnyDamageDealtListener(&landing);
    // The turret may have shots in the air already, so the one fired next is known by its absence
    // from this list.
    const auto shotsBefore = game().GetGroup(GameMatcher::Projectile).GetEntities();
    GameEntity* weapon = enemy->equippedWeapon().value.get();
    // The weapon is fired directly, so the test need not wait for the enemy to choose the turret
    // as its target.
    EquippedWeaponOf(*enemy).Attack(contexts(), enemy.get(), turret->position().value, weapon, turret.get());
    for (GameEntity* shot : game().GetGroup(GameMatcher::Projectile).GetEntities()) {
        if (std::ranges::find(shotsBefore, shot) == shotsBefore.end()) landing.shot = shot;
    }
    ASSERT_TRUE(landing.shot);
    ASSERT_TRUE(app().RunUntil([&] { return landing.point.has_value(); }, 2));

    const SceneObject* machine = FindBelow(*turret->view().view, "Hover");
    ASSERT_NE(machine, nullptr);
    const auto [low, high] = DrawnBoundsOf(*machine);
    const auto text = [](const Vector3& v) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z); };
    // The point must lie within the box on all three axes.
    EXPECT_TRUE(glm::all(glm::lessThanEqual(low, *landing.point)) && glm::all(glm::lessThanEqual(*landing.point, high)))
        << "the shot stopped at " << text(*landing.point) << ", the machine fills " << text(low) << " to "
        << text(high);

    // Its own shots start at the muzzle, a little past the end of its barrels.
    constexpr float pastBarrels = 0.2f;
    int ownShots = 0;
    for (const GameEntity* shot : game().GetGroup(GameMatcher::Projectile).GetEntities()) {
        if (shot->ownerEntityId().value != turret->id().value) continue;
        ++ownShots;
        // Height is left out for the start of a shot; only the position on the ground plane is
        // compared, with the margin added on every side.
        const Vector2 start = ToVector2XZ(shot->startPosition().value);
        EXPECT_TRUE(glm::all(glm::lessThanEqual(ToVector2XZ(low) - pastBarrels, start)) &&
                    glm::all(glm::lessThanEqual(start, ToVector2XZ(high) + pastBarrels)))
            << "a shot of its own started at " << text(shot->startPosition().value);
    }
    // Without this, a turret that never fired would pass, as the loop would have checked nothing.
    EXPECT_GT(ownShots, 0);
}

TEST_F(CombatViewsTest, OnlyTheRobotThatIsHitFlashes) {
    StartFight();
    const EntityRef hit = SpawnTarget({0, 0, 4});
    const EntityRef spared = SpawnTarget({0, 0, -4});
    // Far more than the target's health, so the robot dies and its view is free for the next one.
    RequestHit(player(), *hit, 1000);
    Tick();
    EXPECT_GT(FlashOf(hit), 0.5f);
    EXPECT_EQ(FlashOf(spared), 0);

    // Held on to before the tick that takes the dead robot away, to be recognised on its
    // successor.
    const Ref<SceneObject> view = hit->view().view;
    Tick();
    const EntityRef heir = SpawnTarget({0, 0, 4});
    // The check after this one means something only if the successor has the very view that
    // flashed.
    ASSERT_EQ(heir->view().view, view);
    EXPECT_EQ(FlashOf(heir), 0);
}

// Each wreck must start undissolved, end fully dissolved and return to its pool one time only.
TEST_F(CombatViewsTest, AWreckDissolvesAndGoesBackToItsPoolOnce) {
    StartFight();
    const auto kill = [&](const Vector3& place) {
        RequestHit(player(), *SpawnTarget(place), 1000);
        Tick();
    };
    for (int use = 0; use < 2; ++use) {
        kill({0, 0, 8});
        const Material& material = PartOfOnly<RobotDestructionTemplateView, MeshRenderer>().material();
        // In the second round this shows that the amount was set back after the first wreck had
        // reached 1.
        EXPECT_EQ(material.GetFloat(MaterialProperty::dissolveAmount), 0);
        ASSERT_TRUE(app().RunUntil([] { return InUse<RobotDestructionTemplateView>().empty(); }, 3));
        EXPECT_EQ(material.GetFloat(MaterialProperty::dissolveAmount), 1);
        // Leaves time for a second return to happen, if one were still pending.
        app().RunFor(2);
    }

    // One that had gone back twice would now be handed out twice.
    kill({0, 0, 8});
    kill({0, 0, -8});
    // A view is listed once however often it was handed out, so two wrecks sharing one would give
    // 1 here.
    EXPECT_EQ(InUse<RobotDestructionTemplateView>().size(), 2u);
}

TEST_F(CombatViewsTest, EachExplosionShowsAnEffectForAWhile) {
    StartFight({{"Bomb.json", ShotOf("ExplosiveProjectile", R"("explosionRange": 3)")},
                {"+Explosion.json", R"({"behaviours": {"Rotate": {}}, "tag": "Blast"})"}});
    // Counts running behaviours by the tag of their object. The Rotate in the content above gives
    // each effect one behaviour, so two explosions count as 2.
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
