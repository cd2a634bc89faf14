#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include "engine/ecs/reactive_system.h"
#include "entity_model/contexts/contexts.h"

namespace Corvane {

/// An ordered group of systems. A name only labels the place where the feature is built.
class Feature : public Systems {
public:
    Feature();
    explicit Feature(std::string_view name);
    ~Feature() override;
};

/// A reactive system over one of the contexts, with all of them at hand.
template <class E, auto context>
class ContextsReactiveSystem : public ReactiveSystem<E> {
protected:
    ContextsReactiveSystem(Contexts& contexts, std::initializer_list<Trigger<E>> triggers)
        : ReactiveSystem<E>(contexts.*context, triggers), _contexts(contexts) {}
    ContextsReactiveSystem(Contexts& contexts, const Trigger<E>& trigger)
        : ReactiveSystem<E>(contexts.*context, {trigger}), _contexts(contexts) {}

    Contexts& _contexts;
};

using GameReactiveSystem = ContextsReactiveSystem<GameEntity, &Contexts::game>;
using InputReactiveSystem = ContextsReactiveSystem<InputEntity, &Contexts::input>;
using MetaReactiveSystem = ContextsReactiveSystem<MetaEntity, &Contexts::meta>;

}  // namespace Corvane

extern template class Corvane::Engine::ReactiveSystem<Corvane::GameEntity>;
extern template class Corvane::Engine::ReactiveSystem<Corvane::InputEntity>;
extern template class Corvane::Engine::ReactiveSystem<Corvane::MetaEntity>;
