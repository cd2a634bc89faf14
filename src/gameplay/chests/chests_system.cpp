/*
 * Takes a stage chest from its placing to the handing out of its reward. It is placed once the
 * waves of the last room are done, and listeners are told when it becomes Displayed. When it
 * becomes Opened, the reward goes to the entity named by the chest's ownerEntityId, which must be
 * set by then. The claimed stage level is then recorded, which keeps PlaceStageChestSystem from
 * offering that reward again. A chest left untouched is removed with its reward when the room
 * counter changes.
 */
#include "gameplay/chests/chests_system.h"

#include "engine/core/random.h"
#include "engine/navigation/navigation.h"
#include "gameplay/chests/chest.h"
#include "gameplay/items/equipment_item.h"
#include "gameplay/stages/stage_info.h"
#include "gameplay/stages/stage_info_system.h"

namespace Corvane {
namespace {

class NotifyChestDisplayedListeners final : public GameReactiveSystem {
public:
    explicit NotifyChestDisplayedListeners(Contexts& contexts)
        : GameReactiveSystem(contexts, GameMatcher::AllOf(GameMatcher::Chest, GameMatcher::Displayed)),
          _listeners(contexts.game.GetGroup(GameMatcher::ChestDisplayedListener)) {}

private:
    bool Filter(GameEntity* entity) const override { return entity->hasChest() && entity->isDisplayed(); }

    void Execute(std::span<GameEntity* const> chests) override {
        for (GameEntity* chest : chests) {
            for (const GameEntity* holder : _listeners) {
                // A holder may carry an empty listener, which is passed over.
                if (const auto& listener = holder->chestDisplayedListener().value) listener->OnChestDisplayed(chest);
            }
        }
    }

    GameGroup& _listeners;
};

class OpenChestSystem final : public GameReactiveSystem {
public:
    explicit OpenChestSystem(Contexts& contexts)
        : GameReactiveSystem(contexts, GameMatcher::AllOf(GameMatcher::Chest, GameMatcher::Opened)) {}

    void Inject(Container& container) override { container.Fill(_chestsConfig); }

private:
    bool Filter(GameEntity* entity) const override { return entity->hasChest() && entity->isOpened(); }

    void Execute(std::span<GameEntity* const> chests) override {
        GameContext& game = _contexts.game;
        for (GameEntity* chest : chests) {
            Give(*chest->reward().value.get(), *GetEntityWithId(game, chest->ownerEntityId().value));
            // A chest touched on the very step through the exit is opened when the next stage has begun.
            const GameEntity* earnedIn = chest->hasLevel() ? chest : game.stageInfoEntity();
            // Uses the level stored on the chest, and that of the current stage only for a chest
            // that has none.
            game.ReplaceLastRewardClaimedStageLevel(earnedIn->level().value);
            chest->setDestroy(true);
        }
    }

    void Give(GameEntity& reward, GameEntity& owner) const {
        // Must be read before the reward joins the equipment, as the reward would otherwise count
        // toward its own level.
        const int best = GetHighestLevel(owner, reward.equipmentItem().value->EquipmentType());
        const int change = Random::Range(_chestsConfig->minLevelChange, _chestsConfig->maxLevelChange + 1);
        reward.ReplaceOwnerEntityId(owner.id().value);
        // The level never falls below 1: a best of 5 and a change of -2 give 3, while a best of 0
        // and a change of -1 give 1.
        reward.ReplaceLevel(std::max(SaturatingAdd(best, change), 1));
        owner.equipment().items.push_back(&reward);
        // The items are edited in place, so the change has to be announced by hand, and only after
        // the reward is in the list.
        owner.NotifyEquipmentChanged();
    }

    // Gives 0 when the owner has no item of that type, so a first item starts from the change
    // alone.
    static int GetHighestLevel(const GameEntity& owner, EquipmentType type) {
        int highest = 0;
        for (const EntityRef& item : owner.equipment().items) {
            if (item->equipmentItem().value->EquipmentType() == type) highest = std::max(highest, item->level().value);
        }
        return highest;
    }

    ChestsConfig* _chestsConfig = nullptr;
};

class PlaceStageChestSystem final : public StageInfoSystem {
public:
    explicit PlaceStageChestSystem(Contexts& contexts) : StageInfoSystem(contexts, GameMatcher::WavesCompleted) {}

    void Inject(Container& container) override { container.Fill(_chestsConfig); }

private:
    void OnChanged(GameEntity& stage) override {
        const GameContext& game = _contexts.game;
        const bool isLastRoom = CurrentRoomNumber(stage) == stage.roomsToComplete().value;
        // With 3 as the last claimed level, stage 3 gives no further chest and stage 4 does.
        const bool isUnclaimed = stage.level().value > game.lastRewardClaimedStageLevel().value;
        if (!isLastRoom || !isUnclaimed || !AreWavesDone(game) || !game.isMapExit()) return;
        // The chest keeps the level of the stage that earned it, for OpenChestSystem to record
        // later.
        _chestsConfig->defaultChest->Create(_contexts, FindPlace())->AddLevel(stage.level().value);
    }

    Vector3 FindPlace() const {
        const Vector3 exit = _contexts.game.mapExitEntity()->position().value;
        const float distance = _chestsConfig->distanceFromExit;
        // Steps from the exit toward the spawn point: an exit at (0, 0, 10), a spawn at the origin
        // and a distance of 3 give (0, 0, 7). If navigation has no point near that, the place is
        // used as it is.
        const Vector3 place = exit + Normalized(_contexts.game.playerSpawnPoint().value - exit) * distance;
        return Flattened(Navigation::NearestPoint(place, distance).value_or(place));
    }

    ChestsConfig* _chestsConfig = nullptr;
};

/// The room counter changes both when a room is left and when a run ends.
class DestroyUntouchedChestsSystem final : public StageInfoSystem {
public:
    // Displayed chests are outside the group, so one that was touched survives the room change and
    // can still be opened.
    explicit DestroyUntouchedChestsSystem(Contexts& contexts)
        : StageInfoSystem(contexts, GameMatcher::RoomsCompleted),
          _chests(contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::Chest).NoneOf(GameMatcher::Displayed))) {}

private:
    void OnChanged(GameEntity& /*stage*/) override {
        for (GameEntity* chest : _chests) {
            // The reward is an entity of its own and would outlive its chest if only the chest
            // were destroyed.
            chest->reward().value->setDestroy(true);
            chest->setDestroy(true);
        }
    }

    GameGroup& _chests;
};

}  // namespace

ChestsSystem::ChestsSystem(Contexts& contexts) {
    Add<NotifyChestDisplayedListeners>(contexts);
    Add<OpenChestSystem>(contexts);
    Add<DestroyUntouchedChestsSystem>(contexts);
    Add<PlaceStageChestSystem>(contexts);
}

}  // namespace Corvane
