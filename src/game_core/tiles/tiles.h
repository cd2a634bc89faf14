#pragma once

#include "engine/core/enum_names.h"
#include "engine/scene/template.h"
#include "game_core/tiles/tile_array.h"

namespace Corvane::Engine {
class Sprite;
}

namespace Corvane {

class GameEntity;
class Tile;

using TileArray = Array2D<Tile*>;

/// The object for one cell, and how it is turned or mirrored.
struct TilePlacement {
    Template* template_ = nullptr;
    float yaw = 0;
    Vector3 scale{1};
};

/// Something to paint onto a layer of a TileLayout.
class Tile : public Asset {
public:
    virtual Template* GetPreview() const = 0;
    virtual TilePlacement GetPlacement(Vector2Int position, const TileArray& tiles) const = 0;
};

/// One arrangement of neighbours and the objects that suit it.
struct TilingRule {
    enum class Neighbor { DontCare, This, NotThis };
    enum class Transform { Fixed, Rotated, MirrorX, MirrorY };
    enum class Output { Single, Random, Animation };

    /// The eight cells around, row by row from the far left.
    std::vector<Neighbor> m_Neighbors;
    std::vector<Sprite*> m_Sprites;
    std::vector<Template*> templates;
    float m_AnimationSpeed = 1;
    float m_PerlinScale = 0.5f;
    /// The ways in which the arrangement may be turned to fit.
    Transform m_RuleTransform = Transform::Fixed;
    /// The ways in which a random output is turned for variety.
    Transform m_RandomTransform = Transform::Fixed;
    Output m_Output = Output::Single;

    void Fields(FieldList& fields);
};

constexpr auto EnumNames(TilingRule::Neighbor) { return std::array{"DontCare", "This", "NotThis"}; }
constexpr auto EnumNames(TilingRule::Transform) { return std::array{"Fixed", "Rotated", "MirrorX", "MirrorY"}; }
constexpr auto EnumNames(TilingRule::Output) { return std::array{"Single", "Random", "Animation"}; }

/// A tile that takes its object from the first rule that its neighbours fit.
class PatternTile : public Tile {
public:
    static constexpr int neighborCount = 8;

    Sprite* m_DefaultSprite = nullptr;
    Template* editorOverrideTemplate = nullptr;
    Template* defaultTemplate = nullptr;
    /// The tile that rules take for this one.
    Tile* m_OverrideSelf = nullptr;
    std::vector<TilingRule> m_TilingRules;

    void Fields(FieldList& fields) override;
    void Validate(const ContentNode& node) const override;

    Template* GetPreview() const override { return editorOverrideTemplate ? editorOverrideTemplate : defaultTemplate; }
    TilePlacement GetPlacement(Vector2Int position, const TileArray& tiles) const override;

private:
    bool Fits(const TilingRule& rule, const TilePlacement& pose, Vector2Int position, const TileArray& tiles) const;
};

/// What a tile's entity gets when it is created.
class OnTileEntityCreatedStrategy : public Asset {
public:
    virtual void OnTileEntityCreated(GameEntity* entity, GameEntity* parentEntity) const = 0;
};

class OnWallTileEntityCreatedStrategy : public OnTileEntityCreatedStrategy {
public:
    void OnTileEntityCreated(GameEntity* entity, GameEntity* parentEntity) const override;
};

class OnPlayerSpawnPointTileEntityCreatedStrategy : public OnTileEntityCreatedStrategy {
public:
    void OnTileEntityCreated(GameEntity* entity, GameEntity* parentEntity) const override;
};

/// A pattern tile that stands for an entity.
class EntityPatternTile : public PatternTile {
public:
    OnTileEntityCreatedStrategy* onTileEntityCreatedStrategy = nullptr;

    void Fields(FieldList& fields) override;

    void OnTileEntityCreated(GameEntity* entity, GameEntity* parentEntity) const;
};

}  // namespace Corvane
