/*
 * Holds the shared set of contexts and the integer keys by which entities are found. Construction
 * registers the indices, but new entities get an Id by themselves only once SubscribeId has hooked
 * into their creation. A lookup forms its key just as the index does, then casts the result to the
 * entity type of the context it asked.
 */
#include "entity_model/contexts/contexts.h"

namespace Corvane {
namespace {

std::unique_ptr<Contexts> sharedContexts;

int KeyOfId(const void* component) { return static_cast<const IdComponent*>(component)->value; }

// A null reference gives -1 instead of being read for an instance id.
int KeyOf(Ref<SceneObject> instance) { return instance ? instance.asObject()->instanceId() : -1; }

int KeyOfSceneObject(const void* component) {
    return KeyOf(static_cast<const SceneObjectComponent*>(component)->instance);
}

}  // namespace

Contexts::Contexts() { InitializeEntityIndices(); }

Contexts::~Contexts() = default;

Contexts& Contexts::sharedInstance() {
    if (!sharedContexts) sharedContexts = std::make_unique<Contexts>();
    return *sharedContexts;
}

// The previous set is destroyed here, so references taken from sharedInstance() end with it. After
// a null, the next read makes a fresh set.
void Contexts::setSharedInstance(std::unique_ptr<Contexts> contexts) { sharedContexts = std::move(contexts); }

void Contexts::Reset() {
    for (ContextBase* context : allContexts()) context->Reset();
}

void Contexts::InitializeEntityIndices() {
    // Key functions cast an untyped component, so each must be paired with the lookup index of the
    // very component type it reads.
    game.AddEntityIndex(SceneObject, GameComponentsLookup::SceneObject, KeyOfSceneObject);
    game.AddEntityIndex(Id, GameComponentsLookup::Id, KeyOfId);
    input.AddEntityIndex(Id, InputComponentsLookup::Id, KeyOfId);
}

void ContextsIdExtensions::SubscribeId(Contexts& contexts) {
    const auto subscribe = [](auto& context) {
        using E = std::remove_pointer_t<decltype(context.CreateEntity())>;
        // Decided at compile time, because AddId does not compile for an entity type without
        // IIdEntity. Contexts of such entities are passed over.
        if constexpr (std::is_base_of_v<IIdEntity, E>) context.OnEntityCreated(AddId<E>);
    };
    subscribe(contexts.game);
    subscribe(contexts.input);
    subscribe(contexts.meta);
}

GameEntity* GetEntityWithId(const GameContext& context, int value) {
    return static_cast<GameEntity*>(context.GetEntityIndex(Contexts::Id).GetEntity(value));
}

InputEntity* GetEntityWithId(const InputContext& context, int value) {
    return static_cast<InputEntity*>(context.GetEntityIndex(Contexts::Id).GetEntity(value));
}

GameEntity* GetEntityWithSceneObject(const GameContext& context, Ref<SceneObject> instance) {
    return static_cast<GameEntity*>(context.GetEntityIndex(Contexts::SceneObject).GetEntity(KeyOf(instance)));
}

}  // namespace Corvane
