/*
 * Holds the one instantiation of the reactive system for each entity type; the header declares
 * them extern, so its other includers link to these instead of compiling their own.
 */
#include "entity_model/contexts/system_bases.h"

template class Corvane::Engine::ReactiveSystem<Corvane::GameEntity>;
template class Corvane::Engine::ReactiveSystem<Corvane::InputEntity>;
template class Corvane::Engine::ReactiveSystem<Corvane::MetaEntity>;

namespace Corvane {

Feature::Feature() = default;
Feature::Feature(std::string_view /*name*/) {}
Feature::~Feature() = default;

}  // namespace Corvane
