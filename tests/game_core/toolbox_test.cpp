/*
 * Tests the parts that need no running game: the random generator, the balance curves, aiming
 * ahead of a moving target, and tiles with their layouts. Most tests build an object directly and
 * compare its results with fixed numbers. Only the last one starts a small app, because it needs
 * the content loader to read a layout and to refuse a malformed one.
 */
#include <gmock/gmock.h>

#include <climits>
#include <set>

#include "app/register_types.h"
#include "game_core/balance/math_functions.h"
#include "game_core/movement/movement_math.h"
#include "game_core/random/game_random.h"
#include "game_core/random/random_tools.h"
#include "game_core/tiles/tile_layout.h"
#include "support/log_capture.h"
#include "support/test_app.h"

namespace Corvane::Testing {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

TEST(GameRandom, ASeedFixesTheSequenceWhateverItsSign) {
    // The literal numbers pin the sequence, so a change to the algorithm shows up even if it still
    // repeats itself.
    EXPECT_THAT(GameRandom(0).NextIntegers(3), ElementsAre(1559595546, 1755192844, 1649316166));
    EXPECT_EQ(GameRandom(-42).NextIntegers(100), GameRandom(42).NextIntegers(100));
    // INT_MIN has no positive counterpart in an int, so plain negation would overflow. It has to
    // act like INT_MAX.
    EXPECT_EQ(GameRandom(INT_MIN).NextIntegers(100), GameRandom(INT_MAX).NextIntegers(100));
}

TEST(GameRandom, GoesOnFromASavedStateAndRejectsADamagedOne) {
    GameRandom random(7);
    random.NextIntegers(70);
    std::vector<int> state = random.GetState();
    GameRandom restored(state);

    // Changes only the test's own copy of the state; the restored generator was built before.
    state[1] = 56;
    EXPECT_THROW(restored.LoadState(state), std::invalid_argument);
    EXPECT_THAT([&] { restored.LoadState(std::vector<int>(58)); },
                testing::ThrowsMessage<std::invalid_argument>("GameRandom state was corrupted!"));
    // Both refused loads must have left the restored generator as it was, or it would no longer
    // run in step with the original.
    EXPECT_EQ(restored.NextDoubles(100), random.NextDoubles(100));

    RandomStream stream(3);
    EXPECT_EQ(SystemRandomExtensions::Restore(SystemRandomExtensions::Save(stream)).NextBits(),
              RandomStream(3).NextBits());
}

TEST(GameRandom, KeepsToItsBounds) {
    GameRandom random(1);
    const auto distinct = [](const auto& values) { return std::set(values.begin(), values.end()); };
    // NextRanges includes its upper bound, while NextIntegers and NextBytes stop below it, so 254
    // to 255 gives only 254.
    EXPECT_THAT(distinct(random.NextRanges(1, 3, 200)), ElementsAre(1, 2, 3));
    EXPECT_THAT(distinct(random.NextIntegers(1, 3, 200)), ElementsAre(1, 2));
    EXPECT_THAT(distinct(random.NextBytes(254, 255, 20)), ElementsAre(254));
    EXPECT_THAT(distinct(random.NextString("ab", 40)), ElementsAre('a', 'b'));

    std::vector items{1, 2, 3, 4, 5};
    random.Shuffle(items);
    // The items must all still be there, in another order. One order in 120 would be the old one,
    // but the fixed seed keeps the result the same in each run.
    EXPECT_THAT(items, testing::AllOf(UnorderedElementsAre(1, 2, 3, 4, 5), testing::Not(ElementsAre(1, 2, 3, 4, 5))));

    const std::vector<int> state = random.GetState();
    // A float probability runs from 0 to 1 and an integer one from 0 to 100. Odds of 3 to 2 are
    // certain, and odds of 0 to 0 count as impossible.
    EXPECT_TRUE(random.NextProbability(1.0f) && random.NextProbability(100) && random.NextOdds(3, 2));
    EXPECT_FALSE(random.NextProbability(0.0f) || random.NextProbability(0) || random.NextOdds(0, 0));
    EXPECT_EQ(random.GetState(), state) << "a certain outcome draws nothing";
}

TEST(Balance, TheCurvesGiveTheirValues) {
    // A step of 0.25 makes each level after the first count as a quarter. Level 37 stands for 1 +
    // 36 * 0.25 = 10 and gives the same 11.5083 as the armor curve at 10.
    const auto stepped = [](float step) {
        auto curve = std::make_unique<SteppedEquipmentMultiplierFunction>();
        curve->levelStep = step;
        return curve;
    };
    // The cost is linear, such as 40 + 30 * 2 = 100, but does not fall below 1: -10 + 1 * 3 would
    // be -7 and comes out as 1.
    const auto cost = [](float base, float perLevel) {
        auto curve = std::make_unique<LinearCostFunction>();
        curve->baseCost = base;
        curve->costPerLevel = perLevel;
        return curve;
    };
    // The power curve is factor * x^exponent, here 0.2 * 3 * 3 = 1.8.
    auto steeper = std::make_unique<PowerFunction>();
    steeper->factor = 0.2f;
    steeper->exponent = 2;
    // Each case owns its curve, so the loop below goes over them by reference. A tolerance of 0
    // asks for the exact value, as with the experience for a huge level, which is capped at 2^31.
    const struct {
        std::unique_ptr<MathFunction> function;
        float x, value, tolerance;
    } cases[] = {
        {std::make_unique<WeaponDamageMultiplierFunction>(), 1, 1.0903f, 1e-4f},
        {std::make_unique<ArmorHealthMultiplierFunction>(), 10, 11.5083f, 1e-3f},
        {std::make_unique<ArmorHealthMultiplierFunction>(), 50, 89.156f, 1e-3f},
        {std::make_unique<CoinsForEnemyOnStageFunction>(), 0, 0, 0},
        {std::make_unique<CoinsForEnemyOnStageFunction>(), 1, 1, 0},
        {std::make_unique<CoinsForEnemyOnStageFunction>(), 10, 12, 0},
        {std::make_unique<DifficultyFunction>(), 1, 0.056f, 0},
        {std::make_unique<DifficultyFunction>(), 10, 3.9645f, 1e-3f},
        {std::make_unique<ExpForEnemyFunction>(), 7.5f, 7.5f, 0},
        {std::make_unique<ExpRequiredForLevelsFunction>(), 0, 1, 0},
        {std::make_unique<ExpRequiredForLevelsFunction>(), 3, 90, 0},
        {std::make_unique<ExpRequiredForLevelsFunction>(), 1e6f, 0x1p31f, 0},
        {std::make_unique<UpgradeCostFunction>(), 0.02f, 1, 0},
        {std::make_unique<UpgradeCostFunction>(), 4, 100, 0},
        {stepped(0.25f), 1, 1.0903f, 1e-4f},
        {stepped(0.25f), 5, 2.1457f, 1e-3f},
        {stepped(0.25f), 37, 11.5083f, 1e-3f},
        {cost(40, 30), 0, 40, 0},
        {cost(40, 30), 2, 100, 0},
        {cost(-10, 1), 3, 1, 0},
        {std::move(steeper), 3, 1.8f, 1e-5f},
    };
    for (const auto& [function, x, value, tolerance] : cases) {
        EXPECT_NEAR(function->GetValue(x), value, tolerance) << typeid(*function).name() << " of " << x;
    }
}

TEST(MovementMath, AimsAheadOnlyWhenTheTargetCanBeMet) {
    const auto ahead = [](float speed) { return MovementMath::CalculatePositionAhead2D({10, 0}, {0, 1}, {}, speed); };
    // The target starts 10 away and moves sideways at 1. A shot at 2 meets it when 100 + t * t = 4
    // * t * t, so t and the target's y are both about 5.77.
    EXPECT_NEAR(ahead(2).y, 5.77, 0.01);
    // At the target's speed or below, the shot cannot catch up, and the square of the largest
    // float is infinite. In each case the answer is the target's present place.
    for (const float speed : {0.0f, 0.5f, 1.0f, std::numeric_limits<float>::max()}) {
        EXPECT_EQ(ahead(speed), Vector2(10, 0)) << speed;
    }
}

TEST(Tiles, APatternTakesTheFirstRuleThatFitsInAnyAllowedPose) {
    using enum TilingRule::Neighbor;
    Template lone, end;
    PatternTile wall;
    wall.defaultTemplate = &lone;
    // The rule asks for the same tile on one side and none on the other three, which describes the
    // end of a wall.
    wall.m_TilingRules = {{.m_Neighbors = {DontCare, This, DontCare, NotThis, NotThis, DontCare, NotThis, DontCare},
                           .templates = {&end},
                           .m_RuleTransform = TilingRule::Transform::Rotated}};
    const TileArray row({3, 1}, {&wall, &wall, &wall});

    EXPECT_EQ(wall.GetPlacement({0, 0}, row).template_, &end);
    // The rule is written for a neighbour along +z. The left cell has its neighbour at +x, a
    // quarter turn away, and the right cell at -x, hence 270. The middle one has two neighbours,
    // fits in no pose and gets the default.
    EXPECT_EQ(wall.GetPlacement({0, 0}, row).yaw, 90);
    EXPECT_EQ(wall.GetPlacement({1, 0}, row).template_, &lone);
    EXPECT_EQ(wall.GetPlacement({2, 0}, row).yaw, 270);

    // With mirroring alone the rule can no longer turn towards x, so the row's end gets the
    // default. In a column, the upper cell fits once z is flipped.
    wall.m_TilingRules[0].m_RuleTransform = TilingRule::Transform::MirrorY;
    EXPECT_EQ(wall.GetPlacement({0, 0}, row).template_, &lone);
    EXPECT_EQ(wall.GetPlacement({0, 1}, TileArray({1, 2}, {&wall, &wall})).scale, Vector3(1, 1, -1));
}

TEST(Tiles, ALayerUnfoldsItsStoredFormAndGrowsOnAllSides) {
    PatternTile tile;
    TileArray tiles({3, 2});
    tiles[{2, 1}] = &tile;
    TileLayout layout;
    TileLayoutLayer& layer = layout.layers.layers.emplace_back(tiles, nullptr, 1);
    // The last of the 3 * 2 cells is the last entry of the flat list.
    EXPECT_EQ(layer.oneDimensionTiles[5], &tile);

    layer.RemoveTile({2, 1});
    // RemoveTile touches only the unfolded array. The empty array given here discards that one, so
    // tiles() unfolds the stored list again and the tile is back.
    layer.SetTiles({});
    layer.SetTiles(AllDirectionsArrayResizer::ResizeTwoDimensionArray(layer.tiles(), 2));
    // Two cells on each side shift the tile from (2, 1) to (4, 3) and make the layer 7 by 6. The
    // reported size is the highest index, one less than the count.
    EXPECT_EQ((layer.tiles()[{4, 3}]), &tile);
    EXPECT_EQ(layout.GetMaxLayerSize(), Vector2(6, 5));

    LogCapture log;
    TileBrush brush;
    brush.setName("Empty");
    // A brush without a tile returns null and logs an error with its own name; the capture has to
    // exist before this call.
    EXPECT_EQ(brush.GetPreview(), nullptr);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Null tile in Empty"));
}

TEST(Tiles, ALayoutIsStoredAsContentWithItsEmptyCells) {
    const auto withLayout = [](const std::string& layer) {
        return TestAppOptions{
            .files = {{"Wall.json", R"({"type": "PatternTile"})"},
                      {"Ground.json", R"({"type": "TileLayoutLayerType"})"},
                      {"Yard.json", R"({"type": "TileLayout", "layers": {"layers": [)" + layer + "]}}"}},
            .registerTypes = RegisterGameTypes};
    };
    {
        const TestApp app(withLayout(R"({"layerType": "Ground", "cellSize": 2, "arrayFirstDimensionLength": 3,
            "arraySecondDimensionLength": 2, "oneDimensionTiles": ["Wall", null, null, null, null, "Wall"]})"));
        auto& layout = AssetLibrary::Get<TileLayout>("Yard");
        TileLayoutLayer& layer = layout.layers.layers.at(0);
        const Tile* wall = &AssetLibrary::Get<Tile>("Wall");
        EXPECT_EQ(layer.layerType, &AssetLibrary::Get<TileLayoutLayerType>("Ground"));
        EXPECT_EQ(layer.cellSize, 2);
        EXPECT_EQ((layer.tiles()[{0, 0}]), wall);
        EXPECT_EQ((layer.tiles()[{1, 0}]), nullptr);
        EXPECT_EQ((layer.tiles()[{2, 1}]), wall);
        // The cell size of 2 does not enter into it: 3 by 2 cells still give (2, 1).
        EXPECT_EQ(layout.GetMaxLayerSize(), Vector2(2, 1));
    }

    // Loading fails while the app is being built, so the lambda constructs it. The missing second
    // length counts as 0, and one stored tile does not fit 2 * 0 cells.
    EXPECT_THAT([&] { TestApp(withLayout(R"({"arrayFirstDimensionLength": 2, "oneDimensionTiles": [null]})")); },
                testing::ThrowsMessage<ContentError>(
                    testing::HasSubstr("Yard.json: layers.layers[0].oneDimensionTiles: a layer of 2 by 0 cells")));
}

}  // namespace
}  // namespace Corvane::Testing
