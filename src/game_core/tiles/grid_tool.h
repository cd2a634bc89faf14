/*
 * Holds the vocabulary of a grid editing tool: its constants, the layer and category enums, and a
 * behaviour that marks a scene object with its size in cells and its kind.
 */
#pragma once

#include "common/names.h"
#include "engine/assets/fields.h"
#include "engine/scene/behaviour.h"

namespace Corvane::GridTool {

struct GridToolConsts {
    static constexpr int minTileSize = 1;
    static constexpr const char* sceneRootObjectName = "Grid";
    static constexpr int initTilesLayerSize = 50;
};

enum class LayerType { None, Floor, Wall, Interactable };
// Names stand in the order of the enumerators, so change both lists together.
constexpr auto EnumNames(LayerType) { return std::array{"None", "Floor", "Wall", "Interactable"}; }

enum class TileCategory { None, Floor, Wall, Obstacle, Trap, Interactable };
constexpr auto EnumNames(TileCategory) {
    return std::array{"None", "Floor", "Wall", "Obstacle", "Trap", "Interactable"};
}

/// Tells an editing tool which cells an object takes and what it is.
class GridTile : public Behaviour {
public:
    // The single value fills both axes, giving 1 by 1 cells.
    Vector2Int size{GridToolConsts::minTileSize};
    LayerType layerType = LayerType::None;
    TileCategory category = TileCategory::None;

    void Fields(FieldList& fields) override {
        fields.Add("size", size).Add("layerType", layerType).Add("category", category);
    }
};

// Within this namespace the name hides Corvane::Tile, the paintable asset.
struct Tile {
    Ref<SceneObject> object;
};

struct TileRange {
    Vector2Int from;
    Vector2Int to;
};

}  // namespace Corvane::GridTool
