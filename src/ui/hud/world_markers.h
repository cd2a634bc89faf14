#pragma once

#include "engine/injection/container.h"
#include "game_core/views/view_binding.h"

namespace Corvane {

/// Keeps a marker on the enemy that the player aims at.
class PlayerTargetDefenderIndicatorView : public Behaviour,
                                          public ITargetDefenderEntityIdListener,
                                          public IKilledListener,
                                          public IInterpolatedPositionListener {
public:
    Ref<Transform> indicator;

    void Fields(FieldList& fields) override;
    void Inject(Container& container) override { container.Fill(_contexts); }

    void OnTargetDefenderEntityId(GameEntity* entity, int id) override;
    void OnKilled(GameEntity* /*entity*/) override { Hide(); }
    void OnInterpolatedPosition(GameEntity* /*entity*/, Vector3 value) override { transform().setPosition(value); }

    void Show() { indicator->object().setActive(true); }
    void Hide() { indicator->object().setActive(false); }

private:
    void OnCreate() override;
    void OnUpdate() override;

    Contexts* _contexts = nullptr;
    EntityRef _targedDefender;
};

/// A place for a marker of the player's heading. It shows nothing.
class PlayerDirectionAndSpeedIndicator : public Behaviour {};

/// Turns about its own z axis toward the PointOfInterest of its view's entity, if that has one.
class SpawnerDirectionIndicator : public Behaviour, public IEventListener, public IPositionListener {
public:
    void RegisterEventListeners(GameEntity* entity) override { entity->AddPositionListener(this); }
    void UnregisterEventListeners(GameEntity* entity) override { entity->RemovePositionListener(this); }
    void OnPosition(GameEntity* entity, Vector3 position) override;
};

}  // namespace Corvane
