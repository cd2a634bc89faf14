#pragma once

#include "common/names.h"
#include "entity_model/entities.h"

namespace Corvane {

/// The base of systems that answer hits but run before the combat feature. A DamageDealt event dies with its tick, so
/// this notes the events as the tick ends and hands each to OnHit once, in the next tick.
class HitReactionSystem : public ExecuteSystem, public CleanupSystem {
public:
    void Execute() final;
    void Cleanup() final;

protected:
    explicit HitReactionSystem(Contexts& contexts);

    /// The attacker is null for a burn, or when it is gone. So is a defender that is gone: a fatal hit is a hit too.
    virtual void OnHit(GameEntity* attacker, GameEntity* defender, float damage) = 0;

    Contexts& _contexts;

private:
    struct Hit {
        EntityRef attacker;
        int defenderId;
        float damage;
    };

    GameGroup& _events;
    std::vector<Hit> _hits;
};

}  // namespace Corvane
