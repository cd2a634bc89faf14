/*
 * Checks that a room names an existing scene with somewhere to drop enemies, and that the list of
 * rooms is not empty.
 */
#include "game_core/map/map_config.h"

#include <fmt/core.h>

#include "engine/assets/asset_library.h"
#include "engine/scene/template.h"
#include "game_core/map/room_grid.h"
#include "game_core/map/room_markers.h"

namespace Corvane {

void MapScene::Fields(FieldList& fields) { fields.Require("sceneName", sceneName); }

void MapScene::Validate(const ContentNode& node) const {
    const Scene* scene = AssetLibrary::Find<Scene>(sceneName);
    node.Require(scene, "sceneName", "there is no scene \"" + sceneName + "\"");
    // Enemies are dropped only at these points.
    bool hasEnemySpawnPoint = false;
    scene->original().ForEachInChildren<EnemySpawnPoint>([&](EnemySpawnPoint&) { hasEnemySpawnPoint = true; });
    // A grid places its markers when it is created, so the stored scene does not hold them yet and
    // the grid's legend is searched instead.
    scene->original().ForEachInChildren<RoomGrid>(
        [&](RoomGrid& grid) { hasEnemySpawnPoint = hasEnemySpawnPoint || grid.Places<EnemySpawnPoint>(); });
    node.Require(hasEnemySpawnPoint, "sceneName", fmt::format("the room \"{}\" has no enemy spawn point", sceneName));
}

void MapConfig::Fields(FieldList& fields) { fields.Require("maps", maps); }

// LoadMapSystem takes the room number modulo this size, so an empty list would divide by zero.
void MapConfig::Validate(const ContentNode& node) const { node.Require(!maps.empty(), "maps", "there are none"); }

}  // namespace Corvane
