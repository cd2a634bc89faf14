/*
 * Ends shots that run out of time, reach their split distance or outlive the gameplay state, and
 * reacts to that end. The systems meet through the Destroy flag: the first three set it, and the
 * sound and explosion systems react to it, whoever set it. These two still read the shot's
 * components, so the flagged entity must stay whole until they have run.
 */
#include "gameplay/projectiles/projectile_systems.h"

#include "common/sound/sound_player.h"
#include "gameplay/projectiles/projectile.h"

namespace Corvane {

void UpdateProjectileLifetimeSystem::Execute() {
    for (GameEntity* shot : _group) {
        // With 0.05 left and ticks of 0.02, the shot keeps 0.03, then 0.01, and ends in the third
        // tick.
        const float left = shot->lifeTime().value - deltaTime();
        if (left > 0) {
            shot->ReplaceLifeTime(left);
        } else {
            shot->setDestroy(true);
        }
    }
}

void DestroyProjectilesOnGameplayFinishedSystem::OnExit(GameState /*current*/) {
    for (GameEntity* shot : _projectiles) shot->setDestroy(true);
}

void SplitProjectileSystem::Execute() {
    for (GameEntity* shot : _group) {
        const Vector3 position = shot->position().value;
        // This is the straight line from the start, not the length of a curved flight; a shot
        // exactly at the distance splits.
        if (glm::distance(shot->startPosition().value, position) < shot->splitDistance().value) continue;
        shot->splittingProjectile().value->Split(
            _contexts, position, shot->movementDirection().value, shot->ownerEntityId().value, shot->team().value,
            shot->hasWeapon() ? shot->weapon().value : nullptr, shot->speed().value, shot->damage().value);
        shot->setDestroy(true);
    }
}

void PlayProjectilesDestructionSoundSystem::Inject(Container& container) {
    _soundPlayer = &container.Resolve<SoundPlayer>("Ingame");
}

bool PlayProjectilesDestructionSoundSystem::Filter(GameEntity* entity) const {
    return entity->hasProjectile() && entity->isDestroy() && entity->hasDestructionSound();
}

void PlayProjectilesDestructionSoundSystem::Execute(std::span<GameEntity* const> shots) {
    for (const GameEntity* shot : shots) _soundPlayer->PlayClip(shot->destructionSound().value, true);
}

bool ExplodeExplosiveProjectileOnDestroySystem::Filter(GameEntity* entity) const {
    return entity->isDestroy() && ProjectileKindOf<ExplosiveProjectile>(*entity);
}

void ExplodeExplosiveProjectileOnDestroySystem::Execute(std::span<GameEntity* const> shots) {
    for (const GameEntity* shot : shots) {
        GameEntity* explosion = _contexts.game.CreateEntity();
        explosion->setExplosion(true);
        explosion->AddPosition(shot->position().value);
        // Filter has let only explosive shots through, so this cast cannot give null.
        explosion->AddRange(ProjectileKindOf<ExplosiveProjectile>(*shot)->explosionRange);
        explosion->AddTeam(shot->team().value);
        explosion->AddOwnerEntityId(shot->ownerEntityId().value);
        explosion->AddDamage(shot->damage().value);
        explosion->AddKnockbackPower(shot->knockbackPower().value);
        // Projectile::Create adds no weapon, so this component may be absent, unlike the ones read
        // above.
        if (shot->hasWeapon()) explosion->AddWeapon(shot->weapon().value);
    }
}

}  // namespace Corvane
