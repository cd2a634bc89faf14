#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "entity_model/generated/game_context.h"
#include "entity_model/generated/input_context.h"
#include "entity_model/generated/meta_context.h"

namespace Corvane {

/// All the state of the simulation: the game, the player's controls, and what lies outside the play.
class Contexts {
public:
    /// The names of the entity indices.
    static constexpr std::string_view SceneObject = "SceneObject";
    static constexpr std::string_view Id = "Id";

    Contexts();
    ~Contexts();

    /// Made on the first read. Set it to null when the game is torn down, after everything that holds an entity.
    static Contexts& sharedInstance();
    static void setSharedInstance(std::unique_ptr<Contexts> contexts);

    std::array<ContextBase*, 3> allContexts() { return {&game, &input, &meta}; }

    void Reset();

    GameContext game;
    InputContext input;
    MetaContext meta;

private:
    void InitializeEntityIndices();
};

/// Numbers the entities of every context that has the Id component: the Game and Input contexts.
namespace ContextsIdExtensions {

/// From now on every new entity of such a context gets its creation index as its Id.
void SubscribeId(Contexts& contexts);

template <class E>
void AddId(Context<E>& /*context*/, E* entity) {
    static_cast<IIdEntity*>(entity)->ReplaceId(entity->creationIndex());
}

}  // namespace ContextsIdExtensions

/// Null when no live entity has the id.
GameEntity* GetEntityWithId(const GameContext& context, int value);
InputEntity* GetEntityWithId(const InputContext& context, int value);

GameEntity* GetEntityWithSceneObject(const GameContext& context, Ref<SceneObject> instance);

}  // namespace Corvane
