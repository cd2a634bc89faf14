/*
 * Builds the end-of-tick sweep in two ways: an entity that carries a one-tick request or event is
 * destroyed whole, while a mark is only taken off an entity that lives on. Both kinds of system
 * keep references to groups of the game context, so the contexts must outlive them.
 */
#include "entity_model/cleanup/cleanup_systems.h"

namespace Corvane {
namespace {

/// Takes one component off every entity at the end of the tick.
class RemoveComponentSystem final : public CleanupSystem {
public:
    RemoveComponentSystem(GameContext& game, ComponentMatcher<GameEntity> component)
        : _group(game.GetGroup(component)), _index(component.index) {}

    void Cleanup() override {
        for (GameEntity* entity : _group) entity->RemoveComponent(_index);
    }

private:
    const GameGroup& _group;
    int _index;
};

}  // namespace

GameCleanupSystems::GameCleanupSystems(Contexts& contexts) {
    for (const auto oneTick :
         {GameMatcher::ShockwaveTrigger, GameMatcher::DamageDealt, GameMatcher::EquipItemCommand,
          GameMatcher::SpawnWaveRequest, GameMatcher::CoinsChanged, GameMatcher::LevelUpEquipmentItemCommand}) {
        // A component listed here takes its whole entity with it, so it must not be put on an
        // entity that has to survive the tick.
        Add<CleanupGroupSystem<GameEntity>>(contexts.game.GetGroup(oneTick));
    }
    for (const auto mark : {GameMatcher::FinishStageCommand, GameMatcher::Destroying}) {
        Add<RemoveComponentSystem>(contexts.game, mark);
    }
}

}  // namespace Corvane
