#include "game_core/tiles/tile_layout.h"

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

TileArray& TileLayoutLayer::tiles() {
    if (_tiles.cells().empty()) {
        _tiles = TileArray({arrayFirstDimensionLength, arraySecondDimensionLength}, oneDimensionTiles);
    }
    return _tiles;
}

Vector2 TileLayout::GetMaxLayerSize() {
    Vector2Int highest;
    for (TileLayoutLayer& layer : layers.layers) highest = glm::max(highest, layer.tiles().size() - 1);
    return highest;
}

void AbstractBrush::Fields(FieldList& fields) { fields.Add("tile", tile).Add("targetLayerType", targetLayerType); }

Template* TileBrush::GetPreview() const {
    if (tile) return tile->GetPreview();
    Log::Error("Null tile in " + name());
    return nullptr;
}

TilePlacement TileBrush::Draw(Vector2Int position, const TileArray& tiles) const {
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
