#pragma once

#include <vector>

#include "common/injection/config_installer.h"
#include "entity_model/components/field_types.h"

namespace Corvane {

class DashSkill;

/// The player's robot: its view and sounds, what it starts with, and how it fights.
class PlayerConfig : public Asset {
public:
    Template* playerTemplate = nullptr;
    std::vector<AudioClip*> playerDamageSounds;
    AudioClip* playerDestructionSound = nullptr;
    Weapon* playerWeapon = nullptr;
    Armor* playerArmor = nullptr;
    Rarity* defaultItemsRarity = nullptr;
    Team* playerTeam = nullptr;
    std::vector<Skill*> playerSkills;
    float aggroDistance = 0;
    bool constantSpeed = false;
    bool attackOnlyWhenNotMoving = false;
    /// Never null.
    DashSkill* dashSkill = nullptr;
    bool noShootWhileDashing = false;
    float pickupPullRange = 0;
    float pickupPullSpeed = 0;

    void Fields(FieldList& fields) override;
    void Validate(const ContentNode& node) const override;
};

class PlayerInstaller : public ConfigInstaller<PlayerConfig> {};

}  // namespace Corvane
