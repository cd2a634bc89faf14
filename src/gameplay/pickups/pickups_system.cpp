/*
 * Handles orbs from an enemy's death to the pull towards the player. A killed enemy's drop table
 * is rolled into orbs marked with Drop, and when such an orb also has its view, PickupView plays
 * the hop. Each run then checks the orbs that can be pulled and starts the pull for those near
 * enough, or for all of them once the waves are done. Orbs still there when a room is completed
 * are marked for destruction.
 */
#include "gameplay/pickups/pickups_system.h"

#include "common/behaviours/component_cache.h"
#include "common/logging/cvn_logger.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game_core/loop/group_system.h"
#include "gameplay/pickups/drop_table.h"
#include "gameplay/pickups/pickup.h"
#include "gameplay/pickups/pickup_view.h"
#include "gameplay/stages/stage_info.h"
#include "gameplay/stages/stage_info_system.h"

namespace Corvane {
namespace {

class DestroyPickupsOnRoomCompletedSystem final : public StageInfoSystem {
public:
    explicit DestroyPickupsOnRoomCompletedSystem(Contexts& contexts)
        : StageInfoSystem(contexts, GameMatcher::RoomsCompleted),
          _pickups(contexts.game.GetGroup(GameMatcher::Pickup)) {}

private:
    void OnChanged(GameEntity& /*stage*/) override {
        // This covers every entity with the Pickup component, including orbs that are already on
        // their way to the player.
        for (GameEntity* pickup : _pickups) pickup->setDestroy(true);
    }

    GameGroup& _pickups;
};

class DropPickupOrbSystem final : public GameReactiveSystem {
public:
    explicit DropPickupOrbSystem(Contexts& contexts)
        : GameReactiveSystem(contexts,
                             GameMatcher::AllOf(GameMatcher::Enemy, GameMatcher::DropTable, GameMatcher::Killed)) {}

private:
    bool Filter(GameEntity* entity) const override {
        return entity->isEnemy() && entity->hasDropTable() && entity->isKilled();
    }

    void Execute(std::span<GameEntity* const> enemies) override {
        for (const GameEntity* enemy : enemies) {
            const DropTable* table = enemy->dropTable().value;
            // An enemy can have the component with a null table inside. That gets a warning, and
            // the other enemies of the batch still drop their orbs.
            if (!table) {
                CvnLogger::LogWarning("Enemy " + enemy->view().view->name() + " has no drop table!");
                continue;
            }
            // On the floor, also for one that died in a pit.
            for (const auto& entry : table->entries) Roll(entry, Flattened(enemy->position().value));
        }
    }

    // Each table entry is rolled by itself, so one enemy can drop several kinds at once.
    void Roll(const DropTable::DropTableEntry& entry, const Vector3& position) {
        if (Random::Value() < entry.chance) return;
        const int amount = Random::Range(entry.minValue, entry.maxValue);
        // The amount is split over a random number of orbs, and each part becomes the Count of one
        // orb.
        Distribute(amount, Random::Range(1, entry.maxObjectCount + 1), _parts);
        for (const int part : _parts) {
            // Create returns null for an automatic kind, which has already had its effect and
            // needs no hop.
            if (GameEntity* orb = entry.pickup->Create(_contexts, position, 0, part)) orb->setDrop(true);
        }
    }

    // Scratch space that Distribute fills for each roll, kept as a member so that its memory can
    // be reused.
    std::vector<int> _parts;
};

class AnimatePickupOrbDropSystem final : public GameReactiveSystem {
public:
    // View is part of the matcher because Create only requests the view. The orb is marked with
    // Drop first, and the hop has to wait until there is something to move.
    explicit AnimatePickupOrbDropSystem(Contexts& contexts)
        : GameReactiveSystem(contexts, GameMatcher::AllOf(GameMatcher::Pickup, GameMatcher::Drop, GameMatcher::View)) {}

    void Inject(Container& container) override { container.Fill(_componentCache); }

private:
    bool Filter(GameEntity* entity) const override {
        return entity->hasPickup() && entity->isDrop() && entity->hasView();
    }

    void Execute(std::span<GameEntity* const> orbs) override {
        for (const GameEntity* orb : orbs) {
            // A view without a PickupView is left lying where it was dropped.
            if (auto* view = _componentCache->GetComponent<PickupView>(*orb->view().view)) view->Animate();
        }
    }

    ComponentCache* _componentCache = nullptr;
};

class TriggerPullingPickupsToPlayerSystem final : public GroupSystem {
public:
    // Starting a pull adds MoveToTargetEntityInTime, which takes the orb out of this group, so a
    // running pull is not started again. Orbs with a pull distance of 0 never get that component
    // from Create and so stay put even when everything is pulled.
    explicit TriggerPullingPickupsToPlayerSystem(Contexts& contexts)
        : GroupSystem(contexts, GameMatcher::AllOf(GameMatcher::Pickup, GameMatcher::PullingToPlayerPositionDistance)
                                    .NoneOf(GameMatcher::MoveToTargetEntityInTime)) {}

    void Execute() override {
        constexpr float pullTime = 0.5f;
        const GameEntity* player = _contexts.game.playerEntity();
        const bool pullsAll = AreWavesDone(_contexts.game);
        for (GameEntity* orb : _group) {
            const Vector3 start = orb->position().value;
            const Vector3 target = player->position().value;
            const float distance = glm::distance(start, target);
            // With a pull distance of 4, an orb at 3.9 is pulled and one at exactly 4 is not,
            // unless the waves are done.
            if (pullsAll || distance < orb->pullingToPlayerPositionDistance().value) {
                orb->AddMoveToTargetEntityInTime(player->id().value, pullTime, Time::time(), start, target, distance);
            }
        }
    }
};

}  // namespace

PickupsSystem::PickupsSystem(Contexts& contexts) {
    Add<DestroyPickupsOnRoomCompletedSystem>(contexts);
    Add<DropPickupOrbSystem>(contexts);
    Add<AnimatePickupOrbDropSystem>(contexts);
    Add<TriggerPullingPickupsToPlayerSystem>(contexts);
}

}  // namespace Corvane
