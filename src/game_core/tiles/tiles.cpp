/*
 * Chooses the object for a pattern tile from the tiles around it. GetPlacement tries each rule in
 * each pose its transform allows, Fits compares the neighbours, and OutputOf turns the first match
 * into a template with a yaw and a scale. Variety comes from noise over the cell position, so
 * repainting gives the same result. The strategies at the end act on the entity made for a tile.
 */
#include "game_core/tiles/tiles.h"

#include "engine/assets/fields.h"
#include "engine/render/texture.h"
#include "entity_model/entities.h"

namespace Corvane {
namespace {

const Vector3 neighborOffsets[PatternTile::neighborCount] = {{-1, 0, 1}, {0, 0, 1},   {1, 0, 1},  {-1, 0, 0},
                                                             {1, 0, 0},  {-1, 0, -1}, {0, 0, -1}, {1, 0, -1}};

// The unchanged pose comes first in each list, so an arrangement that fits as it stands is not
// turned. Templates are left null for OutputOf to fill.
std::vector<TilePlacement> PosesOf(TilingRule::Transform transform) {
    switch (transform) {
        case TilingRule::Transform::Rotated:
            return {{}, {.yaw = 90}, {.yaw = 180}, {.yaw = 270}};
        case TilingRule::Transform::MirrorX:
            return {{}, {.scale = {-1, 1, 1}}};
        case TilingRule::Transform::MirrorY:
            // The grid lies in x and z, so mirroring its second axis flips z.
            return {{}, {.scale = {1, 1, -1}}};
        default:
            return {TilePlacement()};
    }
}

/// The same cell always gets the same choice.
template <class T>
T PickByNoise(const std::vector<T>& choices, Vector2 point) {
    // The list must not be empty. With 4 choices, noise of 0.6 gives index 2; noise of 1 would
    // give 4, which the clamp brings back to 3.
    const int count = static_cast<int>(choices.size());
    return choices[std::clamp(TruncateToInt(PerlinNoise(point.x, point.y) * count), 0, count - 1)];
}

TilePlacement OutputOf(const TilingRule& rule, TilePlacement pose, Vector2Int position) {
    pose.template_ = rule.templates.front();
    // Only Random varies the result; the other outputs take the first template in the pose that
    // fitted.
    if (rule.m_Output != TilingRule::Output::Random) return pose;

    // Cell (2, 3) at a scale of 0.5 samples (1.25, 1.75). At a scale of 1 the added half keeps
    // cells off whole-number points, where Perlin noise does not vary.
    const Vector2 point = (Vector2(position) + 0.5f) * rule.m_PerlinScale;
    // The negated point samples another part of the noise, so the turn is not tied to the template
    // chosen below.
    const TilePlacement variation = PickByNoise(PosesOf(rule.m_RandomTransform), -point);
    // The variation comes on top of the fitted pose: yaws add up, and two mirrorings on the same
    // axis cancel out.
    return {PickByNoise(rule.templates, point), pose.yaw + variation.yaw, pose.scale * variation.scale};
}

}  // namespace

void TilingRule::Fields(FieldList& fields) {
    fields.Require("m_Neighbors", m_Neighbors).Add("m_Sprites", m_Sprites).Require("templates", templates);
    fields.Add("m_AnimationSpeed", m_AnimationSpeed).Add("m_PerlinScale", m_PerlinScale).Add("m_Output", m_Output);
    fields.Add("m_RuleTransform", m_RuleTransform).Add("m_RandomTransform", m_RandomTransform);
}

void PatternTile::Fields(FieldList& fields) {
    fields.Add("m_DefaultSprite", m_DefaultSprite).Add("editorOverrideTemplate", editorOverrideTemplate);
    fields.Add("defaultTemplate", defaultTemplate).Add("m_OverrideSelf", m_OverrideSelf);
    fields.Add("m_TilingRules", m_TilingRules);
}

void PatternTile::Validate(const ContentNode& node) const {
    for (const TilingRule& rule : m_TilingRules) {
        // Fits reads eight neighbours by index and OutputOf takes the first template, both without
        // a check of their own.
        node.Require(rule.m_Neighbors.size() == neighborCount && !rule.templates.empty(), "m_TilingRules",
                     "each rule needs eight neighbours and a template");
    }
}

TilePlacement PatternTile::GetPlacement(Vector2Int position, const TileArray& tiles) const {
    // Order matters: an earlier rule wins in any of its poses before a later one is tried.
    for (const TilingRule& rule : m_TilingRules) {
        for (const TilePlacement& pose : PosesOf(rule.m_RuleTransform)) {
            if (Fits(rule, pose, position, tiles)) return OutputOf(rule, pose, position);
        }
    }
    return {defaultTemplate};
}

bool PatternTile::Fits(const TilingRule& rule, const TilePlacement& pose, Vector2Int position,
                       const TileArray& tiles) const {
    const Tile* self = m_OverrideSelf ? m_OverrideSelf : this;
    for (int i = 0; i < neighborCount; ++i) {
        // The pose moves the pattern, not the map: mirrored in x, the neighbour at (-1, 0, 1) is
        // looked up at (1, 0, 1). Rounding below removes the small errors of the rotation.
        const Vector3 offset = Yaw(pose.yaw) * (neighborOffsets[i] * pose.scale);
        const Vector2Int cell = position + Vector2Int(RoundToInt(offset.x), RoundToInt(offset.z));
        // A cell beyond the edge counts as another tile; Contains has to come first because the
        // access throws there.
        const bool isSelf = tiles.Contains(cell) && tiles[cell] == self;
        // Looks for the one requirement that this cell breaks, so DontCare passes either way.
        if (rule.m_Neighbors[i] == (isSelf ? TilingRule::Neighbor::NotThis : TilingRule::Neighbor::This)) return false;
    }
    return true;
}

void OnWallTileEntityCreatedStrategy::OnTileEntityCreated(GameEntity* entity, GameEntity* /*parentEntity*/) const {
    entity->setObstacle(true);
}

void OnPlayerSpawnPointTileEntityCreatedStrategy::OnTileEntityCreated(GameEntity* entity,
                                                                      GameEntity* parentEntity) const {
    // The point goes to the parent, which must exist, and the tile's entity needs its position by
    // now.
    parentEntity->AddPlayerSpawnPoint(entity->position().value);
}

void EntityPatternTile::Fields(FieldList& fields) {
    PatternTile::Fields(fields);
    fields.Add("onTileEntityCreatedStrategy", onTileEntityCreatedStrategy);
}

void EntityPatternTile::OnTileEntityCreated(GameEntity* entity, GameEntity* parentEntity) const {
    if (onTileEntityCreatedStrategy) onTileEntityCreatedStrategy->OnTileEntityCreated(entity, parentEntity);
}

}  // namespace Corvane
