/*
 * Turns a kind of orb into an entity and applies its effect when it is picked. Create builds the
 * entity, then either requests a view and returns the orb or, for an automatic kind, runs Pick on
 * the spot. Pick tells the listeners, calls the kind's OnPicked and marks the orb for destruction.
 * Coins and special fill leave as request entities, while experience and health are written
 * straight to the robot.
 */
#include "gameplay/pickups/pickup.h"

#include "engine/audio/audio_clip.h"
#include "engine/scene/template.h"

namespace Corvane {
namespace {

bool IsHurt(const GameEntity& robot) {
    return robot.hasHealth() && robot.hasMaxHealth() && robot.health().value < robot.maxHealth().value;
}

// The result is held between 1 and the maximum, then cut to a whole number: 40.6 plus 20 with a
// maximum of 100 gives 60, not 60.6.
void Heal(GameEntity& robot, float amount) {
    const float health = std::max(robot.health().value + amount, 1.0f);
    robot.ReplaceHealth(std::trunc(std::min(health, robot.maxHealth().value)));
}

}  // namespace

void Pickup::Fields(FieldList& fields) {
    fields.Require("template", template_)
        .Add("pickupSound", pickupSound)
        .Add("autoPickup", autoPickup, "Takes effect at once, without an orb")
        .Add("lifeTime", lifeTime)
        .Add("pullingToPlayerPositionDistance", pullingToPlayerPositionDistance, "0 for an orb that is never pulled");
}

GameEntity* Pickup::Create(Contexts& contexts, Vector3 position, float rotation, int count) {
    GameEntity* orb = contexts.game.CreateEntity();
    orb->AddPickup(this);
    orb->AddPosition(position);
    orb->AddRotation(rotation);
    orb->AddCount(count);
    if (pickupSound) orb->AddDestructionSound(pickupSound);
    if (pullingToPlayerPositionDistance > 0) orb->AddPullingToPlayerPositionDistance(pullingToPlayerPositionDistance);
    if (lifeTime > 0) orb->AddLifeTime(lifeTime);

    // Even an automatic kind needs the entity, because OnPicked reads the amount from its Count.
    // It gets no view request, and null tells the caller that nothing is left to place.
    if (autoPickup) {
        Pick(contexts, orb, contexts.game.playerEntity());
        return nullptr;
    }
    orb->AddLoadViewRequest(template_);
    return orb;
}

// CanBePicked is not asked here, so a caller that cares must ask it first. Listeners run before
// OnPicked and still see the picker as it was.
void Pickup::Pick(Contexts& contexts, GameEntity* pickup, GameEntity* picker) const {
    for (GameEntity* holder : contexts.game.GetGroup(GameMatcher::PickupPickedListener)) {
        if (const auto& listener = holder->pickupPickedListener().instance) listener->OnPickupPicked(pickup);
    }
    OnPicked(contexts, pickup, picker);
    pickup->setDestroy(true);
}

void CoinPickup::OnPicked(Contexts& contexts, GameEntity* pickup, GameEntity* /*picker*/) const {
    contexts.game.CreateEntity()->AddAddCoinsRequest(pickup->count().value);
}

void ExperiencePointPickup::OnPicked(Contexts& contexts, GameEntity* pickup, GameEntity* /*picker*/) const {
    GameEntity* player = contexts.game.playerEntity();
    player->ReplaceExperience(SaturatingAdd(player->experience().value, pickup->count().value));
}

void HealthPickup::OnPicked(Contexts& /*contexts*/, GameEntity* pickup, GameEntity* picker) const {
    // The count is a percentage: 25 with a maximum of 200 heals 50. An unhurt picker gains
    // nothing, yet Pick still uses the orb up.
    if (IsHurt(*picker)) Heal(*picker, picker->maxHealth().value * static_cast<float>(pickup->count().value) / 100);
}

void HealthPackPickup::Fields(FieldList& fields) {
    Pickup::Fields(fields);
    fields.Add("healthRecovery", healthRecovery, "A share of the maximum health");
}

void HealthPackPickup::OnPicked(Contexts& /*contexts*/, GameEntity* /*pickup*/, GameEntity* picker) const {
    if (IsHurt(*picker)) Heal(*picker, healthRecovery * picker->maxHealth().value);
}

bool HealthPackPickup::CanBePicked(Contexts& /*contexts*/, GameEntity* /*pickup*/, GameEntity* picker) const {
    return IsHurt(*picker);
}

void SpecialFillPickup::OnPicked(Contexts& contexts, GameEntity* pickup, GameEntity* /*picker*/) const {
    contexts.game.CreateEntity()->AddAddSpecialFill(static_cast<float>(pickup->count().value));
}

void PickupsConfig::Fields(FieldList& fields) {
    fields.Add("disappearAnimationTime", disappearAnimationTime)
        .Add("healthPickupInRoomChance", healthPickupInRoomChance)
        .Add("healthPack", healthPack);
}

}  // namespace Corvane
