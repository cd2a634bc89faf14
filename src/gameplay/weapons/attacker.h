#pragma once

#include "gameplay/weapons/weapon.h"

// What an attacker's equipped weapon comes to, once its level and its owner's perks are counted.
namespace Corvane {

inline Weapon& EquippedWeaponOf(const GameEntity& attacker) { return *attacker.equippedWeapon().value->weapon().value; }

/// Null when the attacker has no target, or the target is gone or has no position.
GameEntity* TargetDefenderOf(const GameContext& game, const GameEntity& attacker);

float AttackDamageOf(const GameEntity& attacker);
/// The seconds from one attack to the next.
float AttackIntervalOf(const GameEntity& attacker);
float AttackRangeOf(const GameEntity& attacker);
bool IsInAttackRange(const GameEntity& attacker, const GameEntity& defender);
/// In a charge or a sweep, which it neither re-aims nor breaks off.
bool IsCommittedToItsAttack(const GameEntity& attacker);
/// Where its shots start: its muzzle, or its position when it has none.
Vector3 MuzzlePositionOf(const GameEntity& attacker);

/// Asks for a hit with the equipped weapon itself, which pushes the defender along a unit vector.
void RequestBlow(GameContext& game, const GameEntity& attacker, const GameEntity& defender, const Vector3& direction);

}  // namespace Corvane
