#pragma once

#include "game_core/tiles/tiles.h"

namespace Corvane {

/// A kind of layer. It has no data: the asset is its identity.
class TileLayoutLayerType : public Asset {};

/// The tiles of one layer, stored flat and unfolded when they are asked for.
class TileLayoutLayer {
public:
    TileLayoutLayerType* layerType = nullptr;
    int cellSize = 1;
    /// An empty cell is null.
    std::vector<Tile*> oneDimensionTiles;
    int arrayFirstDimensionLength = 0;
    int arraySecondDimensionLength = 0;

    TileLayoutLayer() = default;
    TileLayoutLayer(const TileArray& tiles, TileLayoutLayerType* layerType, int cellSize);

    void Fields(FieldList& fields);

    TileArray& tiles();
    /// These two leave the stored form as it is.
    void SetTiles(TileArray tiles) { _tiles = std::move(tiles); }
    void RemoveTile(Vector2Int indexes) { tiles()[indexes] = nullptr; }

private:
    TileArray _tiles;
};

struct TileLayoutLayers {
    std::vector<TileLayoutLayer> layers;

    void Fields(FieldList& fields);
};

/// A room as painted tiles, for an editing tool to work on. The game itself loads rooms as scenes.
class TileLayout : public Asset {
public:
    TileLayoutLayers layers;

    void Fields(FieldList& fields) override;
    void Validate(const ContentNode& node) const override;

    /// The highest index that any layer has, on each axis.
    Vector2 GetMaxLayerSize();
};

/// A tile and the layer that it is painted onto.
class AbstractBrush : public Asset {
public:
    Tile* tile = nullptr;
    TileLayoutLayerType* targetLayerType = nullptr;

    void Fields(FieldList& fields) override;

    const std::string& GetPainterName() const { return name(); }
    virtual Template* GetPreview() const = 0;
    virtual TilePlacement Draw(Vector2Int position, const TileArray& tiles) const = 0;
};

/// Paints its tile as it is.
class TileBrush : public AbstractBrush {
public:
    const std::string& GetName() const { return name(); }
    Tile* GetPainterTile() const { return tile; }
    Template* GetPreview() const override;
    TilePlacement Draw(Vector2Int position, const TileArray& tiles) const override;
};

enum class TileLayoutPlane { Notset, XZ, XY };
constexpr auto EnumNames(TileLayoutPlane) { return std::array{"Notset", "XZ", "XY"}; }

/// The settings and the palette for painting layouts.
class TileLayoutConfig : public Asset {
public:
    std::string layoutsPath;
    TileLayoutPlane plane = TileLayoutPlane::Notset;
    int initialLayoutSize = 20;
    int cellSize = 1;
    std::string layersPath;
    std::vector<TileLayoutLayerType*> layerTypes;
    std::vector<AbstractBrush*> brushes;

    void Fields(FieldList& fields) override;

    bool IsUsingXYPlane() const { return plane == TileLayoutPlane::XY; }
};

}  // namespace Corvane
