#pragma once

#include "game_support/player_test.h"

namespace Corvane::Testing {

/// Notes every hit that is announced.
class HitLog : public Object, public IAnyDamageDealtListener {
public:
    struct Hit {
        float time;
        int defenderId;
        float damage;
        bool isCritical;
    };

    std::vector<Hit> hits;

    void OnAnyDamageDealt(GameEntity* entity) override;
};

/// A run in which the player stands at the origin, holding its fire, and the test brings the enemies. The lanes along
/// z are free; a block fills x from -7 to -5 and z from -1 to 1, and a pit x from 5 to 7 and z from -3 to 3.
/// The enemy "Fighter" has 100 health, walks at 4, aims for 0.5 s, likes a distance of 5 and carries "TestWeapon".
class FightTest : public PlayerTest {
protected:
    /// A weapon of damage 10, range 10 and one attack in 4 s, but for the fields given.
    static std::string WeaponOf(std::string_view type, std::string_view fields);
    /// A projectile that lives for 2 s and has a radius of 0.1, but for the fields given.
    static std::string ShotOf(std::string_view type, std::string_view fields = "");

    /// Without a "TestWeapon.json" among the files, enemies have a gun that does not reach anybody.
    void StartFight(ContentFiles files = {});

    EntityRef Spawn(const Vector3& place, const std::string& kind = "Fighter");
    /// An enemy that neither moves nor attacks, already standing in the room.
    EntityRef SpawnTarget(const Vector3& place);
    /// A shot of the player's, from the origin, with damage 10.
    EntityRef Fire(const std::string& projectileName, const Vector3& direction, float speed);
    static void RequestHit(const GameEntity& attacker, const GameEntity& defender, float damage);
    static void Teleport(GameEntity& entity, const Vector3& place);

    static int Count(const Matcher<GameEntity>& matcher) { return game().GetGroup(matcher).count(); }
    static float LossOf(const GameEntity& robot) { return robot.maxHealth().value - robot.health().value; }
    bool AwaitState(const EntityRef& enemy, AIState state, double seconds = 10);
    std::vector<HitLog::Hit>& hits() { return _hitLog.hits; }

private:
    HitLog _hitLog;
};

}  // namespace Corvane::Testing
