/*
 * Buffers hits between two ticks: Cleanup fills the list and the following Execute reads it.
 */
#include "gameplay/combat/hit_reaction_system.h"

namespace Corvane {

HitReactionSystem::HitReactionSystem(Contexts& contexts)
    : _contexts(contexts),
      _events(contexts.game.GetGroup(
          GameMatcher::AllOf(GameMatcher::DamageDealt, GameMatcher::Damage, GameMatcher::TargetDefenderEntityId))) {}

void HitReactionSystem::Execute() {
    // The defender is looked up now, not when the hit was noted, so it may have gone since.
    for (const Hit& hit : _hits) OnHit(hit.attacker.get(), GetEntityWithId(_contexts.game, hit.defenderId), hit.damage);
}

void HitReactionSystem::Cleanup() {
    // Emptied before refilling, so no hit is delivered again.
    _hits.clear();
    for (const GameEntity* event : _events) {
        _hits.push_back({event->hasAttacker() ? event->attacker().value : EntityRef(),
                         event->targetDefenderEntityId().value, event->damage().value});
    }
}

}  // namespace Corvane
