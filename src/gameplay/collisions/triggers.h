#pragma once

#include "common/events/better_event.h"
#include "game_core/collisions/trigger_behaviour.h"

namespace Corvane {

/// Reports what a shot touches.
class ProjectileTriggerBehaviour : public TriggerBehaviour {
private:
    void OnTriggered(int otherEntityId) override;
};

/// Reports who touches a pickup.
class PickupTriggerBehaviour : public TriggerBehaviour {
private:
    void OnTriggered(int otherEntityId) override;
};

/// Reports who touches a chest.
class ChestTriggerBehaviour : public TriggerBehaviour {
private:
    void OnTriggered(int otherEntityId) override;
};

/// An area that is pressed while any collider is inside it.
class Trigger2D : public Behaviour, public IContactListener {
public:
    BetterEvent<Trigger2D*> OnStateChanged;

    bool isPressed() const { return _objects > 0; }

    void OnContactBegin(Collider& /*other*/) override { Count(1); }
    void OnContactEnd(Collider* /*other*/) override { Count(-1); }

private:
    void OnCreate() override;
    void Count(int change);

    int _objects = 0;
};

}  // namespace Corvane
