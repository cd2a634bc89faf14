#pragma once

#include "common/injection/config_installer.h"
#include "entity_model/entities.h"

namespace Corvane {

/// One kind of orb: how it looks and what it gives. The amount is the Count of each orb.
class Pickup : public Asset {
public:
    Template* template_ = nullptr;
    AudioClip* pickupSound = nullptr;
    bool autoPickup = false;
    float lifeTime = 0;
    float pullingToPlayerPositionDistance = 0;

    void Fields(FieldList& fields) override;

    virtual void OnPicked(Contexts& contexts, GameEntity* pickup, GameEntity* picker) const = 0;
    virtual bool CanBePicked(Contexts& /*contexts*/, GameEntity* /*pickup*/, GameEntity* /*picker*/) const {
        return true;
    }

    /// The orb, or null for a kind that the player gets at once.
    GameEntity* Create(Contexts& contexts, Vector3 position, float rotation, int count);
    /// Tells the listeners, has its effect and uses the orb up.
    void Pick(Contexts& contexts, GameEntity* pickup, GameEntity* picker) const;
};

class CoinPickup : public Pickup {
public:
    void OnPicked(Contexts& contexts, GameEntity* pickup, GameEntity* picker) const override;
};

class ExperiencePointPickup : public Pickup {
public:
    void OnPicked(Contexts& contexts, GameEntity* pickup, GameEntity* picker) const override;
};

/// Heals by its count, in percent of the maximum health.
class HealthPickup : public Pickup {
public:
    void OnPicked(Contexts& contexts, GameEntity* pickup, GameEntity* picker) const override;
};

/// Heals by a fixed share, and stays on the floor while the picker is unhurt.
class HealthPackPickup : public Pickup {
public:
    float healthRecovery = 0;

    void Fields(FieldList& fields) override;
    void OnPicked(Contexts& contexts, GameEntity* pickup, GameEntity* picker) const override;
    bool CanBePicked(Contexts& contexts, GameEntity* pickup, GameEntity* picker) const override;
};

/// Charges the skills.
class SpecialFillPickup : public Pickup {
public:
    void OnPicked(Contexts& contexts, GameEntity* pickup, GameEntity* picker) const override;
};

/// Settings for orbs that time out and for health packs that a room starts with. The game has neither at present.
class PickupsConfig : public Asset {
public:
    float disappearAnimationTime = 0;
    float healthPickupInRoomChance = 0;
    HealthPackPickup* healthPack = nullptr;

    void Fields(FieldList& fields) override;
};

class PickupsInstaller : public ConfigInstaller<PickupsConfig> {};

}  // namespace Corvane
