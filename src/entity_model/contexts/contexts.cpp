#include "entity_model/contexts/contexts.h"

namespace Corvane {
namespace {

std::unique_ptr<Contexts> sharedContexts;

int KeyOfId(const void* component) { return static_cast<const IdComponent*>(component)->value; }

int KeyOf(Ref<SceneObject> instance) { return instance ? instance.asObject()->instanceId() : -1; }

int KeyOfSceneObject(const void* component) {
    return KeyOf(static_cast<const SceneObjectComponent*>(component)->instance);
}

template <class E>
void AddId(Context<E>& /*context*/, E* entity) {
    entity->ReplaceId(entity->creationIndex());
}

}  // namespace

Contexts::Contexts() { InitializeEntityIndices(); }

Contexts::~Contexts() = default;

Contexts& Contexts::sharedInstance() {
    if (!sharedContexts) sharedContexts = std::make_unique<Contexts>();
    return *sharedContexts;
}

void Contexts::setSharedInstance(std::unique_ptr<Contexts> contexts) { sharedContexts = std::move(contexts); }

void Contexts::Reset() {
    for (ContextBase* context : allContexts()) context->Reset();
}

void Contexts::InitializeEntityIndices() {
    game.AddEntityIndex(SceneObject, GameComponentsLookup::SceneObject, KeyOfSceneObject);
    game.AddEntityIndex(Id, GameComponentsLookup::Id, KeyOfId);
    input.AddEntityIndex(Id, InputComponentsLookup::Id, KeyOfId);
}

void SubscribeId(Contexts& contexts) {
    contexts.game.OnEntityCreated(AddId<GameEntity>);
    contexts.input.OnEntityCreated(AddId<InputEntity>);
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
