/*
 * Follows pickups from the drop of a defeated enemy to the gain of the player who takes them. Most
 * tests boot a stage with one or more waves, let orbs appear through a drop table or the Create
 * helper, tick the game and then compare the player's values and the orbs still lying about.
 * Distribute, which splits an amount over orbs, is tested alone without a game.
 */
#include "game_support/stage_test.h"
#include "gameplay/pickups/drop_table.h"
#include "gameplay/pickups/pickup.h"

namespace Corvane::Testing {
namespace {

class PickupsTest : public StageTest {
protected:
    static GameEntity* Create(const std::string& kind, const Vector3& position, int count) {
        return AssetLibrary::Get<Pickup>(kind).Create(contexts(), position, 0, count);
    }

    static std::vector<int> CountsOf(const std::string& kind) {
        std::vector<int> counts;
        for (const GameEntity* orb : game().GetGroup(GameMatcher::Pickup)) {
            if (orb->pickup().value->name() == kind) counts.push_back(orb->count().value);
        }
        return counts;
    }
};

TEST(DistributeTest, SplitsAnAmountEvenly) {
    struct Case {
        int count;
        int orbs;
        std::vector<int> parts;
    };
    std::vector<int> parts;
    // Larger parts come first, and there are never more parts than units: 3 into 10 gives three
    // ones. Zero orbs for 2 still gives two ones, while a count of zero or less gives nothing. The
    // same vector serves all the cases, so Distribute must empty it before filling it.
    for (const Case& each : {Case{10, 3, {4, 3, 3}}, {3, 10, {1, 1, 1}}, {0, 2, {}}, {2, 0, {1, 1}}, {-1, 2, {}}}) {
        Distribute(each.count, each.orbs, parts);
        EXPECT_EQ(parts, each.parts) << each.count << " into " << each.orbs;
    }
}

TEST_F(PickupsTest, DropsLieWhereTheyAreSeenUntilTheLastWaveIsDone) {
    // The entry with chance 0 is expected to drop and the one with chance 1 is not, so the number
    // is not the likelihood of a drop.
    BootStage({{WaveOf(1), WaveOf(1)}}, {{"Dummy.json", R"({"base": "Plinker", "aggroDistance": 0, "dropTable": {
        "type": "DropTable", "entries": [{"pickup": "CoinOrb", "chance": 0, "minValue": 500, "maxValue": 500},
                                         {"pickup": "HealthOrb", "chance": 1, "minValue": 5, "maxValue": 5}]}})"}});
    EnterGameplay();
    AwaitEnemies(1);
    KillEnemies();
    Tick(100);
    EXPECT_THAT(CountsOf("CoinOrb"), testing::ElementsAre(500));
    EXPECT_THAT(CountsOf("HealthOrb"), testing::IsEmpty());
    for (const GameEntity* orb : game().GetGroup(GameMatcher::Pickup)) {
        EXPECT_LT(glm::distance(orb->view().view->transform().position(), orb->position().value), 0.01f);
    }
    // One wave is still to come, so after 100 ticks the 500 coins lie uncollected. Clearing the
    // room adds the second enemy's 500 and lets both orbs be taken, hence at least 1000 at the
    // end.
    EXPECT_LT(player().coins().value, 500);

    ClearRoom();
    Tick(50);
    EXPECT_EQ(CountOf(GameMatcher::Pickup), 0);
    EXPECT_GE(player().coins().value, 1000);
}

TEST_F(PickupsTest, HealthIsGivenInSharesAndAPackWaitsUntilItIsNeeded) {
    BootStage({{WaveOf(1)}, {WaveOf(1)}}, {{"+HealthPack.json", R"({"healthRecovery": 0.5})"}});
    player().ReplaceMaxHealth(200);
    struct Case {
        const char* kind;
        float before;
        float after;
        bool isTaken;
    };
    // With a maximum of 200, an orb of 25 gives 25 percent, or 50, and a pack of 0.5 gives 100;
    // 30.5 ends at 130, without the half. An orb vanishes even at full health, a pack does not.
    // That last case must stay last: its pack remains on the floor, would disturb a following
    // case, and is what the check after LeaveRoom needs.
    for (const Case& each : {Case{"HealthOrb", 30, 80, true},
                             {"HealthOrb", 200, 200, true},
                             {"HealthPack", 30.5f, 130, true},
                             {"HealthPack", 190, 200, true},
                             {"HealthPack", 200, 200, false}}) {
        player().ReplaceHealth(each.before);
        const EntityRef orb = Create(each.kind, player().position().value, 25);
        Tick(3);
        EXPECT_EQ(player().health().value, each.after) << each.kind << " at " << each.before;
        EXPECT_EQ(!orb, each.isTaken) << each.kind << " at " << each.before;
    }

    EnterGameplay();
    ClearRoom();
    LeaveRoom();
    EXPECT_EQ(CountOf(GameMatcher::Pickup), 0) << "what is left goes with the room";
}

TEST_F(PickupsTest, AnAutomaticPickupNeedsNoOrb) {
    BootStage({{WaveOf(1)}}, {{"+ExperienceOrb.json", R"({"autoPickup": true})"}});
    // No orb is created, but the 3 experience still arrive with the next tick.
    EXPECT_EQ(Create("ExperienceOrb", {}, 3), nullptr);
    Tick();
    EXPECT_EQ(player().experience().value, 3);
    EXPECT_EQ(CountOf(GameMatcher::Pickup), 0);
}

}  // namespace
}  // namespace Corvane::Testing
