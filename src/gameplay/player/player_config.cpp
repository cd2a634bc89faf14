/*
 * Reads the player's settings and checks the starting equipment. Entries read with Require must be
 * present, while the sounds, skills and numbers keep their defaults when left out, so users of the
 * destruction sound have to allow for null.
 */
#include "gameplay/player/player_config.h"

#include "engine/audio/audio_clip.h"
#include "engine/scene/template.h"
#include "game_core/collisions/team.h"
#include "gameplay/items/armor.h"
#include "gameplay/items/rarity.h"
#include "gameplay/skills/dash_skill.h"
#include "gameplay/weapons/weapon.h"

namespace Corvane {

void PlayerConfig::Fields(FieldList& fields) {
    fields.Require("playerTemplate", playerTemplate)
        .Add("playerDamageSounds", playerDamageSounds)
        .Add("playerDestructionSound", playerDestructionSound)
        .Require("playerWeapon", playerWeapon, "Given when the save holds no weapon")
        .Require("playerArmor", playerArmor, "Given when the save holds no armour")
        .Require("defaultItemsRarity", defaultItemsRarity)
        .Require("playerTeam", playerTeam)
        .Add("playerSkills", playerSkills)
        .Add("aggroDistance", aggroDistance)
        .Add("constantSpeed", constantSpeed, "Any tilt of the stick gives full speed")
        .Add("attackOnlyWhenNotMoving", attackOnlyWhenNotMoving)
        .Require("dashSkill", dashSkill)
        .Add("noShootWhileDashing", noShootWhileDashing)
        .Add("pickupPullRange", pickupPullRange)
        .Add("pickupPullSpeed", pickupPullSpeed);
}

// Both pointers are used without a null check, which relies on Fields having read them as
// required. They must be ownable because they stand in for items that the save would otherwise
// supply.
void PlayerConfig::Validate(const ContentNode& node) const {
    playerWeapon->RequireOwnable(node, "playerWeapon");
    playerArmor->RequireOwnable(node, "playerArmor");
}

}  // namespace Corvane
