#include "game_core/map/map_config.h"

#include "engine/assets/asset_library.h"
#include "engine/scene/template.h"

namespace Corvane {

void MapScene::Fields(FieldList& fields) { fields.Require("sceneName", sceneName); }

void MapScene::Validate(const ContentNode& node) const {
    node.Require(AssetLibrary::Find<Scene>(sceneName), "sceneName", "there is no scene \"" + sceneName + "\"");
}

void MapConfig::Fields(FieldList& fields) { fields.Require("maps", maps); }

void MapConfig::Validate(const ContentNode& node) const { node.Require(!maps.empty(), "maps", "there are none"); }

}  // namespace Corvane
