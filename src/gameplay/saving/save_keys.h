#pragma once

namespace Corvane {

/// The keys of the player's progress in the save store.
struct SaveKeys {
    static constexpr const char* playerLevel = "cvn.playerLevel";
    static constexpr const char* playerExperience = "cvn.playerExperience";
    static constexpr const char* playerCoins = "cvn.playerCoins";
    static constexpr const char* stage = "cvn.stage";
    static constexpr const char* playerEquipment = "cvn.playerEquipment";
    static constexpr const char* playerEquippedArmor = "cvn.playerEquippedArmor";
    static constexpr const char* playerEquippedWeapon = "cvn.playerEquippedWeapon";
    static constexpr const char* highestPlayedLevel = "cvn.highestPlayedLevel";
    static constexpr const char* lastRewardClaimedStageLevel = "cvn.lastRewardClaimedStageLevel";
    static constexpr const char* lastEquipmentItemClaimedTime = "cvn.lastEquipmentItemClaimedTime";
    static constexpr const char* lastEquipmentDisplayedTime = "cvn.lastEquipmentDisplayedTime";
};

/// A stored stage, player or item level as the game takes it: one below 1 is logged and counts as 1.
int CheckedLevel(int storedLevel, const char* key);

}  // namespace Corvane
