#pragma once

#include "game_core/collisions/trigger_behaviour.h"
#include "game_core/loop/injectable_feature.h"

namespace Corvane {

/// What a fall costs and how long it takes.
class PitsConfig : public Asset {
public:
    float respawnTimeAfterFalling = 0;
    float dealDamagePercentage = 0;
    float dealDamageDelay = 0;

    void Fields(FieldList& fields) override;
};

/// On the trigger collider of a pit.
class PitTriggerBehaviour : public TriggerBehaviour {
private:
    void OnTriggered(int otherEntityId) override { _contexts->game.CreateEntity()->AddPitTriggerer(otherEntityId); }
};

/// Lets robots fall into pits, hurts them and puts them back on the floor.
class PitsSystem final : public InjectableFeature {
public:
    explicit PitsSystem(Contexts& contexts);
};

}  // namespace Corvane
