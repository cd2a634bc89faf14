#include <cctype>
#include <map>

#include "common/localization/localization_service.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/render/renderer.h"
#include "engine/widgets/canvas.h"
#include "gameplay/chests/chest.h"
#include "gameplay/items/equipment_item.h"
#include "gameplay/items/rarity.h"
#include "gameplay/perks/perks_config.h"
#include "gameplay/player/player_config.h"
#include "gameplay/weapons/weapon.h"
#include "ui/chests/ui_chest_renderer.h"
#include "ui/equipment/equipment_panel.h"
#include "ui/screen_test.h"

namespace Corvane::Testing {
namespace {

/// The chest reveal, with a reward of the test's choosing.
class ChestScreenTest : public ScreenTest {
protected:
    /// Shows a chest whose reward carries that many perks, of those with the longest words in the language.
    void ShowChest(int perkCount, Language language, Vector2Int screenSize = {540, 960}) {
        Boot({}, {.screenSize = screenSize});
        Resolve<LocalizationService>().setCurrentLanguage(language);
        EnterGameplay();
        GameEntity* chest = Resolve<ChestsConfig>().defaultChest->Create(contexts(), player().position().value);
        chest->reward().value->AddPerks(LongestPerks(perkCount));
        chest->AddOwnerEntityId(player().id().value);
        chest->setDisplayed(true);
        Settle();
    }

    /// Opens the chest and waits until its reward is revealed.
    void Reveal() {
        driver().Tap("ChestScreenButton");
        const std::string revealed = Resolve<LocalizationService>().GetLocalizedText("tap_to_continue");
        Await([&] { return TextOf("Prompt") == revealed; });
        Settle();
    }

    static std::vector<PerkEntry> LongestPerks(int count) {
        std::vector<Perk*> perks = Resolve<PerksConfig>().perks;
        const auto length = [](const Perk* perk) { return perk->GetDescription(perk->maxValue).size(); };
        std::ranges::sort(perks, std::greater(), length);
        std::vector<PerkEntry> entries;
        for (int i = 0; i < count; ++i) entries.push_back({perks[i]->name(), 1});
        return entries;
    }

    /// What the chest's camera shows of the chest and its pedestal, in pixels.
    static Rect ChestOnScreen() {
        const UIChestRenderer& renderer = Resolve<UIChestRenderer>();
        Rect bounds{Vector2(INFINITY), Vector2(-INFINITY)};
        renderer.object().ForEachInChildren<MeshRenderer>([&](MeshRenderer& mesh) {
            if (!mesh.isRunning()) return;
            const Matrix4 toWorld = mesh.transform().matrix();
            for (const Mesh* part : {&mesh.model->geometry().opaque, &mesh.model->geometry().translucent}) {
                for (const Mesh::Vertex& vertex : part->vertices) {
                    const Vector2 point(renderer.camera->WorldToScreen(Vector3(toWorld * Vector4(vertex.position, 1))));
                    bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
                }
            }
        });
        return bounds;
    }

    /// A visible rectangle's bounding box, in pixels.
    static Rect OnScreen(const std::string& name) { return OnScreen(Visible(name)); }

    static Rect OnScreen(SceneObject& object) {
        const Rect local = UIRect::Of(object).bounds();
        const Canvas& canvas = *Canvas::Showing(object);
        Rect bounds{Vector2(INFINITY), Vector2(-INFINITY)};
        for (const Vector2& corner :
             {local.min, local.max, Vector2(local.min.x, local.max.y), Vector2(local.max.x, local.min.y)}) {
            const Vector2 point = canvas.WorldToScreen(object.transform().TransformPoint(Vector3(corner, 0)));
            bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
        }
        return bounds;
    }
};

/// Whether a text shows any letter, leaving its tags aside.
bool HasLetters(const std::string& text) {
    return std::ranges::any_of(ParseRichText(text, 1), [](const StyledCharacter& character) {
        return character.sprite.empty() && character.code < 128 && std::isalpha(static_cast<int>(character.code));
    });
}

/// Where an object stands among the others, by the names of those above it.
std::string PlaceOf(const SceneObject& object) {
    return object.parent() ? PlaceOf(*object.parent()) + "/" + object.name() : object.name();
}

/// Adds the texts with letters in them that the menus show now, by where they stand.
void Note(const std::string& moment, std::map<std::string, std::string>& texts) {
    for (Label* label : Scenes::FindByName("Menus")->FindAllInChildren<Label>(Inactive::Skip)) {
        if (!Widgets::IsVisible(label->rect()) || !HasLetters(label->text())) continue;
        texts.emplace(moment + ": " + PlaceOf(label->object()), label->text());
    }
}

/// The same, as phones of the three shapes show it.
class ChestFramingTest : public ChestScreenTest, public testing::WithParamInterface<Vector2Int> {};

// The panel hangs from below the reward and grows downward with each perk line, toward the open lid.
TEST_P(ChestFramingTest, TheRewardPanelLeavesTheChestWholeWithUpToThreePerkLines) {
    const Vector2 screen = GetParam();
    for (int perks = 0; perks <= 3; ++perks) {
        SCOPED_TRACE(fmt::format("{} perk lines", perks));
        ShowChest(perks, Language::DE, GetParam());
        Reveal();
        ASSERT_EQ(Visible("ItemPerks").Get<Label>().layout().lines.size(), static_cast<std::size_t>(perks));
        const Rect chest = ChestOnScreen();
        const Rect panel = OnScreen("ItemInfo");
        SceneObject& reward = Visible("Reward");
        const float rewardBottom = std::min(OnScreen(reward).min.y, OnScreen(*reward.FindChild("Stars")).min.y);
        EXPECT_GT(panel.min.y, chest.max.y) << "the panel comes down over the chest";
        EXPECT_LT(panel.max.y, rewardBottom) << "the reward covers the panel";
        EXPECT_LT(OnScreen(reward).max.y, OnScreen("Title").min.y) << "the title covers the reward";
        EXPECT_TRUE(chest.min.x >= 0 && chest.min.y >= 0 && chest.max.x <= screen.x) << "the chest leaves the screen";
        EXPECT_TRUE(panel.min.x >= 0 && panel.max.x <= screen.x) << "the panel leaves the screen";
        Shutdown();
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ChestFramingTest,
                         testing::Values(Vector2Int(540, 960), Vector2Int(768, 1024), Vector2Int(540, 1260)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

// A text with letters that a screen shows alike in English and in another language was never translated. Items' own
// names stay as they are, but never make up a whole text.
TEST_F(ChestScreenTest, NothingOnTheRewardOrTheEquipmentScreensIsLeftInEnglish) {
    std::map<Language, std::map<std::string, std::string>> shown;
    for (const Language language : {Language::en_US, Language::DE, Language::PL}) {
        std::map<std::string, std::string>& texts = shown[language];
        ShowChest(0, language);
        Note("closed chest", texts);
        Reveal();
        Note("open chest", texts);
        Shutdown();

        Boot();
        Resolve<LocalizationService>().setCurrentLanguage(language);
        GameEntity* spare = Resolve<PlayerConfig>().playerWeapon->CreateForOwner(
            contexts(), &player(), 3, Resolve<RaritiesConfig>().rarities.at(1), std::vector<PerkEntry>());
        player().equipment().items.emplace_back(spare);
        player().NotifyEquipmentChanged();
        Settle();
        Tap("EquipmentButton");
        Note("weapons", texts);
        Tap("SellButton");
        Note("sell prompt", texts);
        Tap("CancelButton");
        Tap("ArmorTab");
        Note("armours", texts);
        Shutdown();
    }
    const std::map<std::string, std::string>& english = shown[Language::en_US];
    ASSERT_GT(english.size(), 20u);
    for (const Language language : {Language::DE, Language::PL}) {
        for (const auto& [place, text] : shown[language]) {
            if (english.contains(place)) {
                EXPECT_NE(text, english.at(place)) << place << " in " << NameOf(language);
            }
        }
    }
}

}  // namespace
}  // namespace Corvane::Testing
