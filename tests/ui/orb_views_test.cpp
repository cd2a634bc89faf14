/*
 * Creates a coin pickup at the player's feet and follows the image that flies over the display to
 * the counter for that pickup. The counter is found by comparing pickup addresses, and the image
 * is checked at its start, on arrival and after it is gone.
 */
#include "ui/pickups/orb_views.h"

#include "engine/render/camera.h"
#include "engine/widgets/image.h"
#include "game_support/stage_test.h"
#include "gameplay/pickups/pickup.h"

namespace Corvane::Testing {
namespace {

using OrbViewsTest = StageTest;

TEST_F(OrbViewsTest, APickedOrbFliesFromThePlayerToItsCounterAndIsUsedAgain) {
    BootStage({{WaveOf(1)}});
    EnterGameplay();
    Pickup& coin = AssetLibrary::Get<Pickup>("CoinOrb");
    const std::vector<UIOrbTargetView*> targets = Scenes::FindAll<UIOrbTargetView>();
    const auto counter = std::ranges::find(targets, &coin, &UIOrbTargetView::pickup);
    ASSERT_NE(counter, targets.end());

    // The second round repeats every check, so an image used again must start at the player and
    // fully opaque, with nothing left from its first flight.
    for (int use = 0; use < 2; ++use) {
        coin.Create(contexts(), player().position().value, 0, 1);
        Await([] { return Scenes::Find<UIOrbParticleView>(); });
        const UIOrbParticleView& image = *Scenes::Find<UIOrbParticleView>();
        const Vector2 playerOnScreen = Camera::main()->WorldToScreen(player().position().value);
        EXPECT_LT(glm::distance(Vector2(image.transform().position()), playerOnScreen), 20);
        EXPECT_EQ(image.object().Get<Image>().color.a, 1);
        Tick(26);
        EXPECT_LT(glm::distance(image.transform().position(), (*counter)->transform().position()), 1);
        Tick(10);
        EXPECT_FALSE(Scenes::Find<UIOrbParticleView>());
    }
}

}  // namespace
}  // namespace Corvane::Testing
