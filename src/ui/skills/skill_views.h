#pragma once

#include <map>
#include <vector>

#include "engine/scene/layers.h"
#include "game_core/views/view_binding.h"

namespace Corvane {

namespace Common {
class IObjectPoolService;
}
namespace Engine {
class Image;
}

/// Empties the image on or below its object between two moments of the game clock.
class TurretTimerView : public Behaviour {
public:
    void Set(float startTime, float endTime);

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<Image> _image;
    float _startTime = 0;
    float _endTime = 0;
};

/// Floats a timer over each turret.
class TurretTimerViews : public Behaviour, public IAnyTurretListener, public IAnyTurretRemovedListener {
public:
    Template* turretViewTemplate = nullptr;

    void Fields(FieldList& fields) override;
    void Inject(Container& container) override;

    void OnAnyTurret(GameEntity* entity) override;
    void OnAnyTurretRemoved(GameEntity* entity) override;

private:
    void OnCreate() override;

    Contexts* _contexts = nullptr;
    IObjectPoolService* _objectPoolService = nullptr;
    /// By the turret's creation index, which it still has once it is destroyed.
    std::map<int, Ref<SceneObject>> _timers;
};

/// Turns a turret's head with its entity, about the head's own x axis, which must point down.
class TurretRotationListener : public Behaviour, public IEventListener, public IInterpolatedRotationListener {
public:
    void RegisterEventListeners(GameEntity* entity) override;
    void UnregisterEventListeners(GameEntity* entity) override { entity->RemoveInterpolatedRotationListener(this); }
    void OnInterpolatedRotation(GameEntity* entity, float value) override;
};

/// Stands a turret's machine beside its entity's point rather than on it, where the player stood when it was called:
/// on the first side of its list that has room clear of walls and pits and a clear line of fire to what the turret
/// aims at. When the side it has is lost as the turret moves or turns to another target, the machine walks round the
/// point to a better one, the way that keeps clear of walls.
class TurretStand : public Behaviour, public IEventListener {
public:
    /// Directions from the point, in degrees from +z toward +x, the best first.
    std::vector<float> sides;
    float distance = 0;
    /// The room that the machine needs about its middle, which stands this high.
    float radius = 0;
    float height = 0;
    /// How wide its line of fire must be clear, for the spread of its shots.
    float sightWidth = 0;
    /// What it may not stand in, and what it may not see through.
    LayerMask blockingLayers;
    LayerMask sightLayers;
    /// Degrees a second.
    float walkSpeed = 0;

    void Fields(FieldList& fields) override;
    void RegisterEventListeners(GameEntity* entity) override;
    void UnregisterEventListeners(GameEntity* /*entity*/) override { _entity = nullptr; }

private:
    void OnUpdate() override;
    Vector3 Point() const;
    Vector3 MiddleAt(float side) const;
    bool HasRoom(float side) const;
    bool Sees(float side) const;
    /// 0 for a side without room, 1 for one that has it, 2 for one that also has a line of fire.
    int Rate(float side) const;
    void Choose();
    /// The signed turn from where the machine stands to its goal, round the side that has room all the way.
    float WayToGoal() const;
    void Place();

    EntityRef _entity;
    float _side = 0;
    float _goal = 0;
    /// What is left of the walk to the goal, in degrees with their sign.
    float _walk = 0;
    /// From 0 to 1: the machine stands on the point when no side has room.
    float _reach = 0;
    float _goalReach = 0;
};

/// Turns a turret's head a little further than its entity, so that the barrels of a machine standing beside the
/// entity's point line up with its shots, which fly toward a point ahead of the entity.
class TurretAim : public Behaviour, public IEventListener {
public:
    void RegisterEventListeners(GameEntity* entity) override { _entity = entity; }
    void UnregisterEventListeners(GameEntity* /*entity*/) override { _entity = nullptr; }

private:
    void OnLateUpdate() override;

    EntityRef _entity;
};

/// Scales its object to the shockwave's radius.
class ShockwaveRangeListener : public Behaviour, public IEventListener, public IRangeListener {
public:
    void RegisterEventListeners(GameEntity* entity) override;
    void UnregisterEventListeners(GameEntity* entity) override { entity->RemoveRangeListener(this); }
    void OnRange(GameEntity* /*entity*/, float value) override { transform().setLocalScale(Vector3(value)); }
};

}  // namespace Corvane
