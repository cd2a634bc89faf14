/*
 * Switches rooms while the game runs and checks that one complete room stands afterwards and that
 * bad rooms are reported without stopping the next load. A test replaces room files, sets the
 * number of completed rooms through GoToRoom, lets the load finish and then reads the grid, the
 * markers and the log.
 */
#include <gmock/gmock.h>

#include "game_core/map/map_config.h"
#include "game_core/map/room_grid.h"
#include "game_support/game_test.h"

namespace Corvane::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The row goes into the JSON as it is, so it must hold no quotes or backslashes. P marks the
// player's spawn point, e an enemy's, X the exit and # a block.
std::string RoomOf(const std::string& row) {
    return R"({"base": "Room", "behaviours": {"RoomGrid": {"rows": [")" + row + R"("]}}})";
}

class MapTest : public GameTest {
protected:
    // The index counts from zero, so 1 leads to Room02. The total of 100 stays well above each
    // index used here.
    void GoToRoom(int index) {
        stage().ReplaceRoomsToComplete(100);
        stage().ReplaceRoomsCompleted(index);
    }
};

TEST_F(MapTest, ARoomChangeBetweenTwoTicksKeepsAllTheNewWalls) {
    // At 0.001 s a frame, about twenty frames pass between two ticks, so the room can change where
    // no tick sees it.
    Boot({{"Room02.json", RoomOf("PeX#")}}, {}, 0.001);
    GoToRoom(1);
    app().RunFor(0.2);

    GameGroup& obstacles = game().GetGroup(GameMatcher::Obstacle);
    EXPECT_EQ(obstacles.count(), 11) << "ten pieces of wall and the block";
    for (const GameEntity* obstacle : obstacles) EXPECT_TRUE(obstacle->view().view);
}

TEST_F(MapTest, TheLatestRequestWinsAndOneRoomStands) {
    Boot();
    for (const int room : {1, 2, 3}) {
        GoToRoom(room);
        Tick();
    }
    Tick(10);
    EXPECT_EQ(game().loadedMapName().value, "Room04");
    EXPECT_EQ(Scenes::FindAll<RoomGrid>().size(), 1u);
}

// A room without an enemy point is refused at start-up, but one whose only point is switched off gets that far.
TEST_F(MapTest, MissingAndDoubledMarkersAreReported) {
    Boot({{"Room02.json", R"({"base": "Room", "behaviours": {"RoomGrid": {"rows": ["..."]}},
                              "children": {"Point": {"active": false, "behaviours": {"EnemySpawnPoint": {}}}}})"},
          {"Room03.json", RoomOf("PPeXX")}});
    const Vector3 firstSpawnPoint = game().playerSpawnPoint().value;
    GoToRoom(1);
    Tick(10);
    EXPECT_THAT(app().log().TakeErrors(),
                ElementsAre(HasSubstr("There is no player spawn point!"), HasSubstr("There are no enemy spawn points!"),
                            HasSubstr("There is no map exit!")));
    // A room without a player spawn point leaves the previous room's point in place.
    EXPECT_EQ(game().playerSpawnPoint().value, firstSpawnPoint);

    GoToRoom(2);
    Tick(10);
    EXPECT_THAT(app().log().TakeErrors(), ElementsAre(HasSubstr("There is more than one player spawn point!"),
                                                      HasSubstr("There is more than one map exit!")));
    // Cells are two units wide and centred, so the five of PPeXX lie at x = -4, -2, 0, 2 and 4.
    // The first of each doubled marker is the one that counts: P at -4 and X at 2.
    EXPECT_EQ(game().playerSpawnPoint().value.x, -4);
    EXPECT_EQ(game().mapExitEntity()->position().value.x, 2);
}

TEST_F(MapTest, ARoomThatCannotBeLoadedIsReportedAndTheNextOneStillComes) {
    Boot();
    std::vector<MapScene*>& maps = Resolve<MapConfig>().maps;
    // Changes the loaded config in place, so the real name is kept and put back after the failed
    // load.
    const std::string second = std::exchange(maps[1]->sceneName, "Nowhere");
    GoToRoom(1);
    Tick(10);
    maps[1]->sceneName = second;
    EXPECT_THAT(app().log().TakeErrors(), ElementsAre(HasSubstr("\"Nowhere\" cannot be loaded")));
    EXPECT_TRUE(Scenes::FindAll<RoomGrid>().empty());
    EXPECT_FALSE(game().hasLoadingMapName());

    GoToRoom(2);
    Tick(10);
    EXPECT_EQ(game().loadedMapName().value, "Room03");
    EXPECT_EQ(Scenes::FindAll<RoomGrid>().size(), 1u);
}

}  // namespace
}  // namespace Corvane::Testing
