/*
 * Checks path finding and nearest-point queries on a walkable mesh that comes from the colliders
 * of a loaded scene. The fixture loads the room before each test, and the queries are static calls
 * that answer for whatever rooms stand at the time. Expected positions lie about half a unit
 * inside the floor's edges, the margin that the mesh keeps.
 */
#include "engine/navigation/navigation.h"

#include <gtest/gtest.h>

#include "support/test_app.h"

namespace Corvane::Testing {
namespace {

/// A floor from -10 to 10 with a pit from (4, -2) to (6, 2), a thin wall at x = -5 and an island at x = 14.
class NavigationTest : public testing::Test {
protected:
    NavigationTest() { app.Load("Room"); }

    static std::vector<Vector3> Path(const Vector3& from, const Vector3& to) {
        // Starts out non-empty, so an empty result proves that FindPath cleared it.
        std::vector<Vector3> corners{from};
        Navigation::FindPath(from, to, corners);
        return corners;
    }

    // The slab's box lies below its origin, which puts the floor at height 0. West covers x from
    // -10 to 4 and East from 6 to 10; North and South fill the strip between them except for z
    // from -2 to 2, which stays open as the pit.
    TestApp app{{.files = {
                     {"EngineSettings.json", R"({"type": "EngineSettings", "layers": ["Floor", "Walls"]})"},
                     {"Slab.json", R"({"type": "Template", "layer": "Floor",
                                       "behaviours": {"BoxCollider": {"center": [0, -0.5, 0]}}})"},
                     {"Room.json", R"({"type": "Scene", "children": {"Ground": {
                         "behaviours": {"NavigationArea": {"floorLayers": ["Floor"], "obstacleLayers": ["Walls"]}},
                         "children": {
                             "West": {"base": "Slab", "position": [-3, 0, 0], "scale": [14, 1, 20]},
                             "East": {"base": "Slab", "position": [8, 0, 0], "scale": [4, 1, 20]},
                             "North": {"base": "Slab", "position": [5, 0, 6], "scale": [2, 1, 8]},
                             "South": {"base": "Slab", "position": [5, 0, -6], "scale": [2, 1, 8]},
                             "Island": {"base": "Slab", "position": [14, 0, 0], "scale": [4, 1, 4]},
                             "Wall": {"base": "Slab", "layer": "Walls", "position": [-5, 1, 0], "scale": [0.05, 1, 4]}
                         }}}})"},
                 }}};
};

TEST_F(NavigationTest, PathKeepsClearOfAnObstacleAndOfAPit) {
    const std::vector<Vector3> path = Path({-8, 0, 0}, {8, 0, 0});
    ASSERT_GE(path.size(), 4u);
    EXPECT_TRUE(NearlyEqual(path.front(), {-8, 0, 0}));
    EXPECT_TRUE(NearlyEqual(path.back(), {8, 0, 0}));

    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        length += glm::distance(path[i - 1], path[i]);
        for (float t = 0; t < 1; t += 0.01f) {
            const Vector3 point = Lerp(path[i - 1], path[i], t);
            // Clamping a point to a box gives the closest point of that box, so the distance is
            // the clearance. The wall counts as a line without thickness.
            for (const Extent& blocked : {Extent{{-5, 0, -2}, {-5, 0, 2}}, Extent{{4, 0, -2}, {6, 0, 2}}}) {
                ASSERT_GT(glm::distance(point, glm::clamp(point, blocked.min, blocked.max)), 0.35f);
            }
        }
    }
    // The straight line is 16 long, so this bounds the detour around both obstacles.
    EXPECT_LT(length, 19);
    // The line crosses x from 4 to 6 at z of 5.5 to 5.75, north of the pit, so it needs no corner
    // between its ends.
    EXPECT_EQ(Path({0, 0, 5}, {8, 0, 6}).size(), 2u);
}

TEST_F(NavigationTest, PathEndsShortOfAGoalThatIsCutOffAndNeedsAStartOnTheMesh) {
    // The floor ends at x = 10 and the island begins at 12, so the path stops at the near edge.
    EXPECT_NEAR(Path({0, 0, 5}, {14, 0, 0}).back().x, 9.5, 0.15);
    EXPECT_NEAR(Path({0, 0, 5}, {0, 0, 13}).back().z, 9.5, 0.15);
    EXPECT_TRUE(Path({0, 0, 13}, {}).empty());
}

TEST_F(NavigationTest, NearestPointIsFoundWithinItsDistanceWhileTheRoomStands) {
    EXPECT_TRUE(NearlyEqual(Navigation::NearestPoint({1, 0.6f, 1}, 1).value(), {1, 0, 1}));
    // The point is over the pit, whose closest edge is at x = 4, less the margin of 0.5.
    EXPECT_NEAR(Navigation::NearestPoint({4.5f, 0, 0}, 10).value().x, 3.5, 0.15);
    // From the middle of the pit the mesh is 1.5 away on either side, beyond the distance of 1.
    EXPECT_FALSE(Navigation::NearestPoint({5, 0, 0}, 1));
    EXPECT_FALSE(Navigation::NearestPoint({1, 1.5f, 1}, 1));

    Scenes::Unload("Room");
    app.RunFrames();
    EXPECT_FALSE(Navigation::NearestPoint({}, 10));
    EXPECT_TRUE(Path({}, {1, 0, 0}).empty());
}

}  // namespace
}  // namespace Corvane::Testing
