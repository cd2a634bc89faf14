/*
 * Runs a fall into a pit from the first contact to the return to the floor. A trigger contact
 * arrives as an entity of its own, and the first system uses it up, marks the robot as falling,
 * notes the time and starts a delayed damage request. The second system watches robots that have
 * both the mark and the time, and ends the fall when the time is up or the robot is killed. The
 * damage and the return run on separate clocks, so neither waits for the other.
 */
#include "gameplay/pits/pits.h"

#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/injection/container.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/scene/routine.h"
#include "game_core/loop/group_system.h"
#include "game_core/state/game_state.h"

namespace Corvane {
namespace {

class HandlePitTriggerSystem final : public GameReactiveSystem, public Object {
public:
    explicit HandlePitTriggerSystem(Contexts& contexts) : GameReactiveSystem(contexts, GameMatcher::PitTriggerer) {}

    void Inject(Container& container) override { container.Fill(_pitsConfig); }

private:
    bool Filter(GameEntity* entity) const override { return entity->hasPitTriggerer(); }

    void Execute(std::span<GameEntity* const> contacts) override {
        // A new room's pits are there before the player is moved from its place in the old one.
        const bool isPlayerPlaced = !_contexts.game.hasLoadingMapName();
        for (GameEntity* contact : contacts) {
            // The contact is used up before any check, so one that is ignored does not come back
            // later as a fall.
            contact->setDestroy(true);
            GameEntity* robot = GetEntityWithId(_contexts.game, contact->pitTriggerer().triggererId);
            // StartFall sets the mark at once, so a robot that touches two pit colliders in the
            // same batch falls once and is hurt once.
            if (!robot || robot->isFallingInPit()) continue;
            if (robot->isEnemy() || (robot->isPlayer() && isPlayerPlaced)) StartFall(*robot);
        }
    }

    void StartFall(GameEntity& robot) {
        robot.setFallingInPit(true);
        robot.ReplaceStartedFallingTime(Time::time());
        Routines::Start(*this, DealDamageLater(&robot));
    }

    // The robot can be destroyed during the wait, so it is held by an EntityRef and checked again
    // afterwards. Nothing is dealt if the stage has ended by then.
    Routine DealDamageLater(EntityRef robot) {
        co_await WaitRealSeconds(_pitsConfig->dealDamageDelay);
        if (!robot || !robot->hasMaxHealth() || !IsStageGoingOn(_contexts.game)) co_return;
        GameEntity* request = _contexts.game.CreateEntity();
        // The robot is named on both sides of the request, as its own attacker and victim. With a
        // maximum of 200 and a share of 0.25 the damage is 50.
        request->AddDealDamageRequest(robot->id().value, robot->id().value);
        request->AddDamage(robot->maxHealth().value * _pitsConfig->dealDamagePercentage);
    }

    PitsConfig* _pitsConfig = nullptr;
};

class FinishFallingInPitSystem final : public GroupSystem {
public:
    explicit FinishFallingInPitSystem(Contexts& contexts)
        : GroupSystem(contexts, GameMatcher::AllOf(GameMatcher::FallingInPit, GameMatcher::StartedFallingTime)) {}

    void Inject(Container& container) override { container.Fill(_pitsConfig); }

    void Execute() override {
        for (GameEntity* robot : _group) {
            // A fall that began at 10 with a respawn time of 1.5 ends on the first run after 11.5.
            const bool isOver = Time::time() > robot->startedFallingTime().value + _pitsConfig->respawnTimeAfterFalling;
            if (!isOver && !robot->isKilled()) continue;
            robot->RemoveStartedFallingTime();
            robot->setFallingInPit(false);
            // A killed robot leaves the falling state but stays where it is. Only a living one is
            // put back on the floor.
            if (robot->isKilled()) continue;
            robot->ReplacePosition(FindSafeGround(*robot));
            robot->setWasForceMoved(true);
        }
    }

private:
    /// The last safe position may itself touch the pit, so this looks on ever wider rings around it.
    Vector3 FindSafeGround(const GameEntity& robot) const {
        constexpr int rings = 16;
        constexpr int pointsPerRing = 12;
        constexpr float ringSpacing = 0.25f;
        constexpr float meshSearchDistance = 10;

        const Vector3 center =
            Flattened(robot.hasLastSafePosition() ? robot.lastSafePosition().value : robot.position().value);
        const float radius = robot.view().view->Get<Collider>().shape().radius;
        // Ring 0 is the centre alone, and the others have 12 points, 30 degrees apart. The last
        // ring lies at 15 * 0.25 = 3.75, so at most 181 points are tried.
        for (int ring = 0; ring < rings; ++ring) {
            for (int i = 0; i < (ring == 0 ? 1 : pointsPerRing); ++i) {
                const Vector3 direction = Yaw(360.0f * static_cast<float>(i) / pointsPerRing) * Axis::forward;
                const std::optional<Vector3> point = Navigation::NearestPoint(
                    center + direction * (ringSpacing * static_cast<float>(ring)), meshSearchDistance);
                // The sphere is raised by its own radius so that it rests on the point, as the
                // robot's collider would. Only the pit layer counts, so walls do not rule a point
                // out.
                if (point && !Physics::TouchesSphere(*point + Axis::up * radius, radius, _pitLayers))
                    return Flattened(*point);
            }
        }
        // The last resort is the player's spawn point, for enemies too.
        return _contexts.game.playerSpawnPoint().value;
    }

    PitsConfig* _pitsConfig = nullptr;
    LayerMask _pitLayers = LayerMask::Of({"Pits"});
};

}  // namespace

void PitsConfig::Fields(FieldList& fields) {
    fields.Add("respawnTimeAfterFalling", respawnTimeAfterFalling)
        .Add("dealDamagePercentage", dealDamagePercentage, "A share of the maximum health: 0.25 takes a quarter")
        .Add("dealDamageDelay", dealDamageDelay, "In real seconds");
}

PitsSystem::PitsSystem(Contexts& contexts) {
    Add<HandlePitTriggerSystem>(contexts);
    Add<FinishFallingInPitSystem>(contexts);
}

}  // namespace Corvane
