#include "engine/core/files.h"
#include "engine/host/default_folders.h"
#include "engine/host/device.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/image.h"
#include "engine/widgets/ui_rect.h"
#include "game_core/map/room_markers.h"
#include "ui/hud/poi_arrows.h"
#include "ui/screen_test.h"

namespace Corvane::Testing {
namespace {

/// The run as phones of the three shapes show it: the camera and the display must leave the room in sight.
class FramingTest : public ScreenTest, public testing::WithParamInterface<Vector2Int> {
protected:
    static constexpr std::array bars{"Level", "HealthBar", "CoinCounter", "WaveBar", "Rooms"};
    static constexpr std::array buttons{"DashButton", "GrenadeButton", "ShockwaveButton", "TurretButton"};
    // A carrier drops its enemy from this height; a robot's warning shows above its head.
    static constexpr float robotHeight = 2, warningHeight = 3.6f, carrierHeight = 5, doorHeight = 3;

    static std::vector<std::string> Rooms() {
        std::vector<std::string> rooms;
        for (const auto& file : std::filesystem::directory_iterator(DefaultContentFolder() / "rooms")) {
            const std::string name = file.path().stem().string();
            if (name.starts_with("Room") && name != "Room") rooms.push_back(name);
        }
        std::ranges::sort(rooms);
        return rooms;
    }

    /// A run whose first room is laid out as the named one, a second after it began.
    void BootInto(const std::string& room) {
        const std::string layout = Files::Read(DefaultContentFolder() / "rooms" / (room + ".json"));
        Boot({{"Room01.json", layout}}, {.screenSize = GetParam()});
        EnterGameplay();
        app().RunFor(1);
        _covers.clear();
        for (const auto& names : {std::span<const char* const>(bars), std::span<const char* const>(buttons)}) {
            for (const char* name : names) _covers.emplace_back(name, UIRect::Of(Cover(name)).screenBounds());
        }
    }

    /// The bar or button that lies over the point, or nothing when the point is off the screen or in plain sight.
    std::string CoverOf(const Vector3& point) const {
        const Vector3 screen = Camera::main()->WorldToScreen(point);
        const Vector2 size = Device::screenSize();
        if (screen.z <= 0 || screen.x <= 0 || screen.y <= 0 || screen.x >= size.x || screen.y >= size.y) return {};
        for (const auto& [name, rect] : _covers) {
            if (rect.Contains(Vector2(screen))) return name;
        }
        return {};
    }

    static SceneObject& Cover(const char* name) {
        const char* parent = std::ranges::count(bars, std::string_view(name)) > 0 ? "Hud" : "SkillButtons";
        return *Scenes::FindByName(parent)->FindChild(name);
    }

    std::vector<std::pair<std::string, Rect>> _covers;
};

// As the player enters each room, a robot that lands, stands or warns at a spawn point, and the exit, either stand
// whole on the screen, clear of the bars and the buttons, or lie off the screen, where an arrow points at them.
TEST_P(FramingTest, WhatMattersStartsWholeAndClearOrOffTheScreen) {
    // Half the breadth of a robot and of a damage number, across the screen. Of the carrier above, or the door, only
    // the middle must be in sight: its rim may touch an edge.
    constexpr float halfBreadth = 0.75f;
    const std::vector<std::string> rooms = Rooms();
    ASSERT_GE(rooms.size(), 8u);
    for (const std::string& room : rooms) {
        BootInto(room);
        const Camera& camera = *Camera::main();
        const Vector3 across = camera.transform().right();
        const Vector2 size = Device::screenSize();
        std::vector<std::pair<Vector3, float>> marks;
        for (const EnemySpawnPoint* spawn : Scenes::FindAll<EnemySpawnPoint>())
            marks.emplace_back(spawn->transform().position(), carrierHeight);
        for (const MapExitTriggerBehaviour* exit : Scenes::FindAll<MapExitTriggerBehaviour>())
            marks.emplace_back(exit->transform().position(), doorHeight);
        ASSERT_GT(marks.size(), 5u) << room;
        for (const auto& [mark, top] : marks) {
            if (!POIArrowsController::IsVisible(Vector2(camera.WorldToScreen(mark)))) continue;
            for (const auto& [height, breadth] : {std::pair{0.0f, halfBreadth},
                                                  {robotHeight, halfBreadth},
                                                  {warningHeight, halfBreadth},
                                                  {top, 0.0f}}) {
                for (const float side : {-breadth, 0.0f, breadth}) {
                    const Vector3 point = mark + Vector3(0, height, 0) + across * side;
                    const Vector3 screen = camera.WorldToScreen(point);
                    const bool onScreen =
                        screen.z > 0 && screen.x > 0 && screen.y > 0 && screen.x < size.x && screen.y < size.y;
                    EXPECT_EQ(onScreen ? CoverOf(point) : "the edge", "")
                        << room << ": the mark at " << mark.x << ", " << mark.z << " is cut at " << height << " high, "
                        << side << " aside, on " << screen.x << ", " << screen.y;
                }
            }
        }
        Shutdown();
    }
}

// The player's robot, about 1.8 across from its arm to the muzzle of its gun as it stands in the lobby, takes up a fair
// share of the screen's width however wide the screen.
TEST_P(FramingTest, ThePlayersRobotStaysLargeEnoughToRead) {
    constexpr float robotWidth = 1.8f;
    BootInto("Room01");
    const Camera& camera = *Camera::main();
    const Vector3 robot = player().position().value + Vector3(0, robotHeight / 2, 0);
    const Vector3 side = camera.transform().right() * (robotWidth / 2);
    const float breadth = camera.WorldToScreen(robot + side).x - camera.WorldToScreen(robot - side).x;
    EXPECT_GE(breadth / Device::screenSize().x, 0.07f);
}

TEST_P(FramingTest, EdgeArrowsKeepOffTheSkillButtons) {
    BootInto("Room01");
    auto& controller = In<POIArrowsController>("EdgeArrows");
    const Vector2 size = Device::screenSize();
    GameEntity* mark = game().CreateEntity();
    for (const Vector2& target :
         {Vector2(size.x * 3, -size.y), Vector2(size.x / 2, -size.y), Vector2(size.x * 3, size.y / 4)}) {
        mark->ReplacePosition(Camera::main()->ScreenToWorld({target, 30}));
        controller.OnTargetGateChanged(mark);
        Tick();
        // Enemies that have not landed yet have arrows of their own.
        const auto& arrows = controller.object().children();
        const auto gateArrow = std::ranges::find_if(
            arrows, [&](const SceneObject* arrow) { return arrow->Get<Image>().color == controller.gateArrowColor; });
        ASSERT_NE(gateArrow, arrows.end());
        SceneObject& arrow = **gateArrow;
        const Rect bounds = UIRect::Of(arrow).bounds();
        for (const Vector2& corner :
             {bounds.min, bounds.max, Vector2(bounds.min.x, bounds.max.y), Vector2(bounds.max.x, bounds.min.y)}) {
            const Vector2 onScreen(arrow.transform().TransformPoint(Vector3(corner, 0)));
            for (const char* name : buttons) {
                EXPECT_FALSE(UIRect::Of(Cover(name)).ContainsScreenPoint(onScreen))
                    << name << " under an arrow toward " << target.x << ", " << target.y;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, FramingTest,
                         testing::Values(Vector2Int(540, 960), Vector2Int(768, 1024), Vector2Int(540, 1260)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace Corvane::Testing
