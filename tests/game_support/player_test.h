#pragma once

#include <string>
#include <vector>

#include "game_support/game_test.h"

namespace Corvane::Testing {

/// The player alone in a bare room, with a weapon and an armour of round numbers: at level 1, shots of 10 twice a
/// second up to 8 away, 100 health and a speed of 5. The numbers grow in proportion to the level.
class PlayerTest : public GameTest {
protected:
    void BootArena(ContentFiles files = {}, TestHostOptions host = {});
    /// Starts a run in which no wave comes, and waits until the controls are up.
    void StartQuietRun();

    static GameEntity& weapon() { return *player().equippedWeapon().value.get(); }
    static GameEntity& armor() { return *player().equippedArmor().value.get(); }
    static Vector3 position() { return player().position().value; }

    /// Adds an item to the player's equipment.
    GameEntity& Give(const std::string& itemName, const std::vector<PerkEntry>& perks = {}, int level = 1);
    void Equip(const GameEntity& item);
    /// An enemy that only stands there, so far from the player.
    EntityRef AddDummy(const Vector3& offset, float health = 1000);
    /// How far the player moves while the frames run.
    Vector3 Travel(int ticks);
};

}  // namespace Corvane::Testing
