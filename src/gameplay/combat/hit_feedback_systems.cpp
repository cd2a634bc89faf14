/*
 * Turns damage events into floating numbers and sounds, and effect requests into particles. The
 * damage events are only read here, so the number and the sound can both answer the same one,
 * whereas an effect request is used up by its system. Labels and particles come from a shared
 * pool.
 */
#include "gameplay/combat/hit_feedback_systems.h"

#include "common/behaviours/component_cache.h"
#include "common/pools/object_pool_service.h"
#include "common/pools/pooled_particles.h"
#include "common/sound/sound_player.h"
#include "engine/core/random.h"
#include "gameplay/combat/combat_config.h"
#include "gameplay/combat/damage_dealt_label.h"
#include "gameplay/weapons/attacker.h"

namespace Corvane {
namespace {

constexpr Color defaultColor{1, 1, 1};
constexpr Color burningColor{1, 0.5f, 0};
constexpr Color playerColor{1, 0, 0};
constexpr Color criticalColor{1, 235 / 255.0f, 4 / 255.0f};

}  // namespace

void ShowDamageDealtSystem::Inject(Container& container) {
    container.Fill(_combatConfig, _objectPoolService, _componentCache);
}

bool ShowDamageDealtSystem::Filter(GameEntity* entity) const {
    return entity->isDamageDealt() && entity->hasDamage() && entity->hasTargetDefenderEntityId();
}

void ShowDamageDealtSystem::Execute(std::span<GameEntity* const> events) {
    constexpr float scatter = 0.2f;
    constexpr float height = 4;
    for (const GameEntity* event : events) {
        // The defender may be gone by now, and without it there is no place to show the number.
        const GameEntity* defender = TargetDefenderOf(_contexts.game, *event);
        if (!defender) continue;
        // Measured from the ground under the defender, so its own height does not matter. The
        // sideways scatter keeps numbers of quick hits from covering each other fully.
        const Vector3 place =
            Flattened(defender->position().value) + Vector3(EffectRandom::Range(-scatter, scatter), height, 0);
        SceneObject& label = _objectPoolService->Create(*_combatConfig->damageDealtLabel, place, {});
        const Ref<DamageDealtLabel> number = _componentCache->GetComponent<DamageDealtLabel>(label);
        // The fraction is cut off, not rounded: 12.9 shows as 12 and 0.7 as 0. The callback
        // returns the label to the pool when its animation is over.
        number->Play(TruncateToInt(event->damage().value), event->isCritical(), GetColor(event, defender),
                     [this, &label] { _objectPoolService->Destroy(label); });
    }
}

// The first match wins: a critical hit on the player has the critical colour, and a burning player
// the player's colour.
Color ShowDamageDealtSystem::GetColor(const GameEntity* entity, const GameEntity* targetDefender) {
    if (entity->isCritical()) return criticalColor;
    if (targetDefender->isPlayer()) return playerColor;
    return entity->isBurning() ? burningColor : defaultColor;
}

void SpawnHitVFXSystem::Inject(Container& container) { container.Fill(_objectPoolService); }

void SpawnHitVFXSystem::Execute(std::span<GameEntity* const> requests) {
    constexpr float duration = 2;
    for (GameEntity* request : requests) {
        // Marked for destruction at once, so the effect is spawned a single time; the request can
        // still be read below.
        request->setDestroy(true);
        const auto& effect = request->hitVFXRequest();
        _objectPoolService->Create(*effect.template_, effect.position, {}).Get<ParticleSystemPooled>().Play(duration);
    }
}

void PlayDamageSoundSystem::Inject(Container& container) { _soundPlayer = &container.Resolve<SoundPlayer>("Ingame"); }

bool PlayDamageSoundSystem::Filter(GameEntity* entity) const {
    return entity->isDamageDealt() && entity->hasTargetDefenderEntityId();
}

void PlayDamageSoundSystem::Execute(std::span<GameEntity* const> events) {
    for (const GameEntity* event : events) {
        const GameEntity* defender = TargetDefenderOf(_contexts.game, *event);
        // A defender without a sound of its own is hit in silence.
        if (defender && defender->hasDamageSound()) _soundPlayer->PlayClip(defender->damageSound().value(), true);
    }
}

}  // namespace Corvane
