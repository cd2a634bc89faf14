/*
 * Drives single widgets in a booted game and checks what they show: texts, alpha, positions and
 * active flags. Where a widget animates, the time that passes before a check is part of the test,
 * as it picks the phase that is looked at. Templates that a test needs are handed to Boot as JSON
 * and instantiated by name. The platform id tables are plain objects, so they are tested without
 * booting.
 */
#include "engine/core/time.h"
#include "engine/host/device.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scenes.h"
#include "ui/effects/add_currency_animator.h"
#include "ui/extras/platform_id_tables.h"
#include "ui/extras/sprite_animation.h"
#include "ui/popups/popup_service.h"
#include "ui/screen_test.h"
#include "ui/widgets/rect_widgets.h"

namespace Corvane::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using WidgetsTest = ScreenTest;

TEST_F(WidgetsTest, PopupsComeOneAtATimeOverOneDimming) {
    Boot();
    Settle();
    PopupService& popups = Resolve<PopupService>();
    std::vector<std::string> answers;
    // The inner lambda copies the answer pointer, since the popup calls it long after note has
    // returned, but shares the one answers list by reference.
    const auto note = [&](const char* answer) { return [&, answer] { answers.emplace_back(answer); }; };
    popups.ShowPopup(std::make_shared<PopupPromptData>("1", "first", "GO", note("accepted"), note("cancelled")));
    // A bare PopupData is logged as an error and must not hold up the popup queued after it.
    popups.ShowPopup(std::make_shared<PopupData>());
    EXPECT_THAT(app().log().TakeErrors(), ElementsAre(HasSubstr("kind of popup")));
    popups.ShowPopup(std::make_shared<PopupGeneralInfoData>("2", "second", "OK", note("read")));

    Tick(10);
    EXPECT_FALSE(Playtest::TouchPointOf("AcceptButton")) << "it is still growing";
    Settle();
    EXPECT_EQ(TextOf("Message"), "first");
    // A tap near the screen's corner, off the buttons, has to count as cancelling.
    driver().TapAt({5, 5}, 0);
    EXPECT_THAT(answers, ElementsAre("cancelled"));
    // RunUntil is meant to run out of time here: the dimming must stay at full alpha while the
    // second popup takes the first one's place.
    EXPECT_FALSE(app().RunUntil([&] { return popups.backgroundLayer->alpha < 1; }, 1));
    EXPECT_EQ(TextOf("Message"), "second");

    Tap("OkButton");
    EXPECT_THAT(answers, ElementsAre("cancelled", "read"));
    EXPECT_EQ(popups.backgroundLayer->alpha, 0);
    EXPECT_FALSE(popups.backgroundLayer->blocksTouches);
}

TEST_F(WidgetsTest, AGainFliesToTheCounterBeforeItRollsAndALossOnlyRolls) {
    Boot();
    Settle();
    Tap("EquipmentButton");
    auto& counter = In<AddCurrencyAnimatorBehaviour>("Wallet");
    // Taken before anything plays, so that the last check can tell whether the counter came back
    // to its place.
    const Vector3 home = counter.transform().position();
    counter.setDisplayedValue(1000);
    counter.Play(1000, 500);
    Settle();
    EXPECT_EQ(counter.valueLabel->text(), "500");
    EXPECT_FALSE(counter.deltaLabel->object().isActive());

    counter.Play(500, 2000);
    // Stops just after the start delay, while the gain is in flight: the label shows 2000 - 500 =
    // +1500 and the counter still reads 500.
    app().RunFor(counter.startDelay + 0.1);
    EXPECT_EQ(counter.deltaLabel->text(), "+1500");
    EXPECT_FALSE(counter.particle->particles().empty());
    EXPECT_EQ(counter.valueLabel->text(), "500");
    // Stops at the first change of the number, so the next check catches it in mid-roll and would
    // fail if it jumped straight to 2000.
    EXPECT_TRUE(app().RunUntil([&] { return counter.valueLabel->text() != "500"; }));
    EXPECT_LT(std::stoi(counter.valueLabel->text()), 2000);

    // In mid-shake.
    counter.Play(2000, 2100);
    app().RunFor(2);
    EXPECT_EQ(counter.valueLabel->text(), "2100");
    EXPECT_TRUE(counter.particle->particles().empty());
    EXPECT_EQ(counter.deltaLabel->color.a, 0);
    EXPECT_LT(glm::distance(counter.transform().position(), home), 0.01f);
}

TEST_F(WidgetsTest, APhysicalSizeFollowsTheScreensDensity) {
    Boot();
    SceneObject& square = Scenes::Create("Square", &app().Named("Overlays"));
    // 2.54 cm is one inch, so the square's height times its scale must equal the dots per inch.
    square.Add<ConstRectPhysicalSize>().widthInCentimeters = 2.54f;
    Tick(2);
    EXPECT_NEAR(UIRect::Of(square).height() * square.transform().scale().y, Device::info().dpi, 0.01f);
}

TEST_F(WidgetsTest, AWindowButtonWithoutItsWindowSaysWhereItIs) {
    Boot({{"Stray.json", R"({"type": "Template", "behaviours": {"Button": {}, "OpenWindowButton": {}}})"}});
    app().Instantiate("Stray");
    EXPECT_THAT(app().log().TakeErrors(), ElementsAre(HasSubstr("Missing Window Reference! Hierarchy: /Stray")));
}

TEST_F(WidgetsTest, AWeaponSwitcherHandsOutItsWeaponOnceAndForGood) {
    Boot({{"Switcher.json", R"({"type": "Template", "children": {"Mark": {}}, "behaviours": {"Button": {}, "Image": {},
              "SimpleWeaponSwitcher": {"weapon": "Railgun", "weaponSprite": ".", "equippedWeaponSprite": ".",
                                       "equippedObj": "Mark"}}})"}});
    // Counted before the switcher exists, so that the check after the reboot shows one item gained
    // in all, not one for each switcher made.
    const std::size_t before = player().equipment().items.size();
    SceneObject& switcher = app().Instantiate("Switcher");
    EXPECT_FALSE(switcher.child(0).isActive());
    switcher.Get<Button>().Submit();
    Tick(3);
    EXPECT_TRUE(switcher.child(0).isActive());

    // The new switcher is not pressed: its mark must show from the start because the weapon is
    // already owned.
    Reboot();
    EXPECT_TRUE(app().Instantiate("Switcher").child(0).isActive());
    EXPECT_EQ(player().equipment().items.size(), before + 1);
}

TEST_F(WidgetsTest, ASpriteSheetRunsRowByRowFromTheTopInStepWithItsScene) {
    Boot({{"Sheet.json", R"({"type": "Template", "behaviours": {
              "SpriteAnimation": {"uvTieX": 4, "uvTieY": 2, "fps": 10, "material": {"type": "Material"}}}})"}});
    // Lets the scene age before the copy is made, so that counting from the copy's making would
    // give other frames.
    Tick(13);
    const SceneObject& sheet = app().Instantiate("Sheet");
    const Material& material = *sheet.Get<Pelux::Scripts::SpriteAnimation>().material;
    // Eight frames at ten a second, counted from the scene's load rather than from the copy's making.
    for (int i = 0; i < 12; ++i) {
        Tick(3);
        const int frame = static_cast<int>((Time::preciseTime() - Scenes::LoadTimeOf(sheet)) * 10) % 8;
        // At 1.35 seconds the frame is 13 % 8 = 5: column 1 of the lower row, so the offset is
        // (0.25, 0). The upper row has offset 0.5 because v grows upwards.
        EXPECT_EQ(material.textureOffset, Vector2(frame % 4 * 0.25f, frame < 4 ? 0.5f : 0)) << frame;
    }
    EXPECT_EQ(material.textureScale, Vector2(0.25f, 0.5f));
}

TEST(PlatformIdTablesTest, TheFirstDefinitionCountsAndAnUnknownIdIsLogged) {
    // Has to exist before the lookups, as it collects the errors they log.
    LogCapture log;
    AchievementConfig config;
    config.achievements = {{"win", "ios", "first"}, {"win", "ios", "second"}};
    EXPECT_EQ(config.GetPlatformDependentId("win"), "first");
    EXPECT_FALSE(config.GetPlatformDependentId("lose"));
    EXPECT_FALSE(LeaderboardConfig().GetPlatformDependentId("top"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Achievement: lose not found in definition!"),
                                              HasSubstr("Leaderboard: top not found in definition!")));
}

}  // namespace
}  // namespace Corvane::Testing
