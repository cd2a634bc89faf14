#pragma once

#include <optional>
#include <vector>

#include "common/names.h"
#include "engine/scene/installers.h"
#include "entity_model/entities.h"

namespace Corvane {

namespace Common {
class ComponentCache;
}

/// The geometry of a fight: who sees whom, where to stand and where to jump aside to. Whoever is asked about its
/// target must have one that exists.
class AIService : public Injectable {
public:
    explicit AIService(Contexts& contexts) : _contexts(contexts) {}

    void Inject(Container& container) override;

    bool IsViewObstructed(const Vector3& startPosition, const Vector3& endPosition) const;
    /// Whether a wall would stop the attacker's shot at the point: its path from where the attacker's shots start,
    /// as wide as they are, which a muzzle inside a wall blocks at once. An attack without shots looks along a line.
    bool IsShotObstructed(const GameEntity& attacker, const Vector3& target) const;
    /// The same for shots that would start at another point, such as a place to fight from.
    bool IsShotObstructedFrom(const GameEntity& attacker, const Vector3& start, const Vector3& target) const;
    float GetDistanceToTargetDefender(const GameEntity* attacker) const;
    Vector3 GetTargetDefenderPosition(const GameEntity* attacker) const;
    /// Infinite while there is no player.
    float GetDistanceToPlayer(const GameEntity* character) const;

    /// Chooses a place near the target that the target can see, that the character's shots from there would reach it
    /// and that the character can walk to. False, changing nothing, when it finds none.
    bool FindApproachPosition(GameEntity* character) const;
    bool HasReachedApproachPosition(const GameEntity* character) const;
    /// Sends the enemy a few steps sideways, unless there are walls on both sides.
    void Dodge(GameEntity* enemy) const;
    /// Backs the enemy off a step, as a side-step does, when it stands held up head-on by an enemy of a lower id that
    /// walks into it: in a gap one robot wide the two would otherwise push at each other for good. True when it does.
    bool GiveWay(GameEntity* enemy) const;

    /// Whether a walker is close enough to a point to count as standing on it.
    static bool HasArrivedAt(const GameEntity* character, const Vector3& point);

private:
    /// The radius of the attacker's shots, or 0 when it fires none that fly straight and meet walls.
    static float ShotRadiusOf(const GameEntity& attacker);
    /// Where the walker can stand that is nearest to a point, searching no further than the distance given, or
    /// nothing when its way there would stop short of it.
    std::optional<Vector3> ReachablePointNear(const GameEntity& walker, const Vector3& point,
                                              float searchDistance) const;

    static constexpr float arrivalDistance = 0.5f;

    Contexts& _contexts;
    LayerMask _obstaclesLayerMask = LayerMask::Of({"Obstacles"});
    Matcher<GameEntity> _walkingEnemies =
        GameMatcher::AllOf(GameMatcher::Enemy, GameMatcher::Position, GameMatcher::Path).NoneOf(GameMatcher::Killed);
    ComponentCache* _componentCache = nullptr;
    mutable std::vector<Vector3> _corners;
};

class AIInstaller : public AssetInstaller {
public:
    void InstallBindings(Container& container) override;
};

}  // namespace Corvane
