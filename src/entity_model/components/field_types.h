#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ecs/entity.h"

// Nearly every game file includes this one, so whatever a component only points at is declared here, not included.
namespace Corvane::Engine {

class AudioClip;
class Curve;
class Rigidbody;
class SceneObject;
class Template;
class Transform;

}  // namespace Corvane::Engine

namespace Corvane {

class Armor;
class Chest;
class DropTable;
class Enemy;
class EquipmentItem;
class GameEntity;
class Pickup;
class PrewarmComponentsSystem;
class Projectile;
class Rarity;
class Skill;
class SplittingProjectile;
class Team;
class Weapon;
struct GameStateSnapshot;

/// How a component, a system or a view keeps a Game entity across ticks.
using EntityRef = EntityHandle<GameEntity>;

/// What the attribution service says about this install.
using ConversionData = std::map<std::string, std::string>;

enum class GameState { None, MainMenu, PreGameplay, Gameplay };
constexpr auto EnumNames(GameState) { return std::array{"None", "MainMenu", "PreGameplay", "Gameplay"}; }

enum class StageState { GoingOn, Finished, Failed };
constexpr auto EnumNames(StageState) { return std::array{"GoingOn", "Finished", "Failed"}; }

enum class AIState { Idle, Approaching, Dodging, Charging, Attacking, ChannelingAttack };
constexpr auto EnumNames(AIState) {
    return std::array{"Idle", "Approaching", "Dodging", "Charging", "Attacking", "ChannelingAttack"};
}

enum class QualityLevel { NONE, FASTEST, LOW, MEDIUM, HIGH, ULTRA };
constexpr auto EnumNames(QualityLevel) { return std::array{"NONE", "FASTEST", "LOW", "MEDIUM", "HIGH", "ULTRA"}; }

enum class QualitySource { SCRIPT, REMOTE_TUNING, DEV_SET, CONTROL_GROUP };
constexpr auto EnumNames(QualitySource) { return std::array{"SCRIPT", "REMOTE_TUNING", "DEV_SET", "CONTROL_GROUP"}; }

enum class AdType { Interstitial, Rewarded, Skipable };
constexpr auto EnumNames(AdType) { return std::array{"Interstitial", "Rewarded", "Skipable"}; }

enum class AdStatus { Failed, Completed };
constexpr auto EnumNames(AdStatus) { return std::array{"Failed", "Completed"}; }

/// One perk of an item and how strong it is there.
struct PerkEntry {
    std::string name;
    float power = 0;

    bool operator==(const PerkEntry&) const = default;
};

/// Where an entity was at the end of a tick.
struct PositionSnapshot {
    Vector3 position{};
    float time = 0;

    bool operator==(const PositionSnapshot&) const = default;
};

/// Which way an entity faced at the end of a tick.
struct RotationSnapshot {
    float rotation = 0;
    float time = 0;

    bool operator==(const RotationSnapshot&) const = default;
};

/// Hears which transform the camera has.
class ICameraTransformListener {
public:
    virtual ~ICameraTransformListener() = default;
    virtual void OnCameraTransform(Transform* cameraTransform) = 0;
};

/// Hears that a chest is shown to whoever picked it.
class IChestDisplayedListener {
public:
    virtual ~IChestDisplayedListener() = default;
    virtual void OnChestDisplayed(GameEntity* entity) = 0;
};

/// Hears of every pickup that is picked.
class IPickupPickedListener {
public:
    virtual ~IPickupPickedListener() = default;
    virtual void OnPickupPicked(GameEntity* pickup) = 0;
};

/// Hears that a skill has been recharged.
class ISkillFilledListener {
public:
    virtual ~ISkillFilledListener() = default;
    virtual void OnSkillFilled(GameEntity* skillEntity) = 0;
};

/// Hears which gate the player should head for.
class ITargetGateListener {
public:
    virtual ~ITargetGateListener() = default;
    virtual void OnTargetGateChanged(GameEntity* gate) = 0;
};

}  // namespace Corvane
