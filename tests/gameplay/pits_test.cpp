/*
 * Sends robots into a pit and checks what the fall costs and where they come out. Start boots a
 * stage with known fall settings, a test then walks, places or pushes a robot in, and
 * ExpectOneFall follows it from the start of the fall to firm ground. The last test changes rooms
 * instead and expects no fall at all.
 */
#include <fmt/format.h>

#include "game_support/stage_test.h"

namespace Corvane::Testing {
namespace {

class PitsTest : public StageTest {
protected:
    // The caller's files win for the Blaster, since try_emplace leaves an existing entry alone;
    // the critical hit test depends on this. The pit settings are always overwritten.
    void Start(ContentFiles files = {}) {
        files["+PitsConfig.json"] =
            R"({"respawnTimeAfterFalling": 0.8, "dealDamagePercentage": 0.25, "dealDamageDelay": 0.3})";
        // A fall is rolled for a critical hit like any other hit; this player never lands one.
        files.try_emplace("+Blaster.json", R"({"criticalHitChance": 0})");
        BootStage({{WaveOf(1)}, {WaveOf(1)}}, std::move(files));
        EnterGameplay();
    }

    // Health is read as the fall begins, which must happen before the damage delay of 0.3 seconds
    // is over. The 170 ticks that follow go well past the respawn at 0.8 seconds, so a second fall
    // or a second charge would show in the result.
    void ExpectOneFall(const GameEntity& robot, float share = 0.25f) {
        Await([&] { return robot.isFallingInPit(); });
        const float health = robot.health().value;
        Tick(20);
        EXPECT_LT(robot.view().view->transform().position().y, -2);
        Tick(150);
        EXPECT_FALSE(robot.isFallingInPit());
        EXPECT_FLOAT_EQ(robot.health().value, health - robot.maxHealth().value * share);
        EXPECT_NEAR(robot.position().value.y, 0, 0.01f);
        const Vector3 offset = glm::abs(robot.position().value - pitCenter);
        // The larger of the two offsets decides, since a robot is out of a square pit as soon as
        // one axis is; it must lie between 2 and 3.5 from the centre.
        EXPECT_NEAR(std::max(offset.x, offset.z), 2.75f, 0.75f) << "on the floor beside the pit";
    }
};

TEST_F(PitsTest, WalkingIntoAPitCostsItsShareOnceAndEndsOnSafeGround) {
    Start();
    PlacePlayer(pitCenter - Axis::right * 4.0f);
    contexts().input.ReplaceJoystickInput(Vector2(1, 0));
    Await([] { return player().isFallingInPit(); });
    // The stick is released once the fall starts, or the robot would walk straight back in after
    // its return.
    contexts().input.ReplaceJoystickInput(Vector2());
    ExpectOneFall(player());
}

TEST_F(PitsTest, AWrongOrMissingSafePositionStillLeadsOutOfThePit) {
    Start();
    for (const bool isMissing : {false, true}) {
        PlacePlayer(pitCenter);
        Tick();
        // First the remembered position is the pit itself, then there is none; either way the
        // robot must not be put back into the hole.
        player().ReplaceLastSafePosition(pitCenter);
        if (isMissing) player().RemoveLastSafePosition();
        ExpectOneFall(player());
    }
}

TEST_F(PitsTest, AFallIsRolledForACriticalHitByTheFallenRobotsOwnLuck) {
    struct Case {
        std::string_view chance;
        float share;
    };
    // A certain critical hit doubles the share: 0.25 times the multiplier of 2 is 0.5 of maximum
    // health.
    for (const auto& [chance, share] : std::initializer_list<Case>{{"0", 0.25f}, {"1", 0.5f}}) {
        Start({{"+Blaster.json", fmt::format(R"({{"criticalHitChance": {}}})", chance)},
               {"+WeaponsConfig.json", R"({"criticalDmgMultiplier": 2})"}});
        PlacePlayer(pitCenter - Axis::right * 4.0f);
        contexts().input.ReplaceJoystickInput(Vector2(1, 0));
        Await([] { return player().isFallingInPit(); });
        contexts().input.ReplaceJoystickInput(Vector2());
        ExpectOneFall(player(), share);
    }
}

TEST_F(PitsTest, AnEnemyThatIsPushedInFallsToo) {
    Start();
    AwaitEnemies(1);
    GameEntity& enemy = *game().GetGroup(GameMatcher::Enemy).GetSingleEntity();
    // The enemy stands 3 to the left of the centre, beside the pit, and the push of 3 to the right
    // carries it in.
    enemy.ReplacePosition(pitCenter - Axis::right * 3.0f);
    enemy.setWasForceMoved(true);
    Tick(2);
    enemy.ReplaceKnockback(Axis::right * 3.0f);
    ExpectOneFall(enemy);
}

TEST_F(PitsTest, APitOfTheNextRoomUnderThePlayersOldPlaceIsHarmless) {
    Start({{"+MapConfig.json", R"({"maps": [{"type": "MapScene", "sceneName": "TestRoom"},
                                            {"type": "MapScene", "sceneName": "Chasm"}]})"},
           {"Chasm.json", R"({"base": "Room", "behaviours": {"RoomGrid": {"rows": [
               "OOO", "OOO", "OOO", "...", "e.X", "...", "...", ".P.", "..."]}}})"}});
    ClearRoom();
    LeaveRoom();
    // Sixty ticks are longer than both the damage delay and the respawn time, so a fall on arrival
    // would have cost health by now.
    Tick(60);
    EXPECT_EQ(player().health().value, player().maxHealth().value);
    EXPECT_LT(glm::distance(player().position().value, game().playerSpawnPoint().value), 0.01f);
}

}  // namespace
}  // namespace Corvane::Testing
