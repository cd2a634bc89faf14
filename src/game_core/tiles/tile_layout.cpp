/*
 * Keeps painted layers in two forms, a flat list that Fields exposes and a two-dimensional array
 * for editing, and checks that the flat form matches its stated dimensions. Brushes pass drawing
 * and previews on to their tile. Edits to the array do not flow back into the flat list; building
 * a new layer from the array does that.
 */
#include "game_core/tiles/tile_layout.h"

#include <fmt/core.h>

#include "engine/assets/fields.h"
#include "engine/core/log.h"

namespace Corvane {

TileLayoutLayer::TileLayoutLayer(const TileArray& tiles, TileLayoutLayerType* layerType, int cellSize)
    : layerType(layerType),
      cellSize(cellSize),
      oneDimensionTiles(tiles.cells()),
      arrayFirstDimensionLength(tiles.size().x),
      arraySecondDimensionLength(tiles.size().y),
      _tiles(tiles) {}

void TileLayoutLayer::Fields(FieldList& fields) {
    fields.Add("layerType", layerType).Add("cellSize", cellSize).AddEmptiable("oneDimensionTiles", oneDimensionTiles);
    fields.Add("arrayFirstDimensionLength", arrayFirstDimensionLength)
        .Add("arraySecondDimensionLength", arraySecondDimensionLength);
}

// Unfolds the flat list on first use and hands out the same array afterwards, so later changes to
// the list go unseen while the array has cells.
TileArray& TileLayoutLayer::tiles() {
    if (_tiles.cells().empty()) {
        _tiles = TileArray({arrayFirstDimensionLength, arraySecondDimensionLength}, oneDimensionTiles);
    }
    return _tiles;
}

Vector2 TileLayout::GetMaxLayerSize() {
    Vector2Int highest;
    // A layer of 20 by 10 counts as 19 and 9. The axes are compared apart, so the two results may
    // come from different layers.
    for (TileLayoutLayer& layer : layers.layers) highest = glm::max(highest, layer.tiles().size() - 1);
    return highest;
}

void TileLayoutLayers::Fields(FieldList& fields) { fields.Add("layers", layers); }

void TileLayout::Fields(FieldList& fields) { fields.Add("layers", layers); }

void TileLayout::Validate(const ContentNode& node) const {
    for (std::size_t i = 0; i < layers.layers.size(); ++i) {
        const TileLayoutLayer& layer = layers.layers[i];
        const int first = layer.arrayFirstDimensionLength;
        const int second = layer.arraySecondDimensionLength;
        node.Require(
            first >= 0 && second >= 0 && std::ssize(layer.oneDimensionTiles) == std::int64_t{first} * second,
            fmt::format("layers.layers[{}].oneDimensionTiles", i),
            fmt::format("a layer of {} by {} cells needs {} entries", first, second, std::int64_t{first} * second));
    }
}

void AbstractBrush::Fields(FieldList& fields) { fields.Add("tile", tile).Add("targetLayerType", targetLayerType); }

Template* TileBrush::GetPreview() const {
    if (tile) return tile->GetPreview();
    Log::Error("Null tile in " + name());
    return nullptr;
}

TilePlacement TileBrush::Draw(Vector2Int position, const TileArray& tiles) const {
    // Without a tile the placement has a null template, and unlike GetPreview nothing is logged.
    return tile ? tile->GetPlacement(position, tiles) : TilePlacement();
}

void TileLayoutConfig::Fields(FieldList& fields) {
    fields.Add("layoutsPath", layoutsPath).Add("plane", plane).Add("initialLayoutSize", initialLayoutSize);
    fields.Add("cellSize", cellSize)
        .Add("layersPath", layersPath)
        .Add("layerTypes", layerTypes)
        .Add("brushes", brushes);
}

}  // namespace Corvane
