/*
 * Sorts each added system into a list for each phase that it takes part in, then runs a phase by
 * walking its list. The lists only borrow the systems, which the children own. Since Systems is
 * itself of all four kinds, one can be nested in another and gets every phase in its turn.
 */
#include "engine/ecs/systems.h"

namespace Corvane::Engine {
namespace {

template <class Kind>
void FileIfOfKind(System& system, std::vector<Kind*>& list) {
    // The cast has to be dynamic: System is a virtual base, from which a static cast cannot go
    // down. A system of several kinds enters several lists.
    if (auto* ofKind = dynamic_cast<Kind*>(&system)) list.push_back(ofKind);
}

}  // namespace

Systems::Systems() = default;
Systems::~Systems() = default;

Systems& Systems::Add(std::unique_ptr<System> system) {
    System& child = *_children.emplace_back(std::move(system));
    FileIfOfKind(child, _initializeSystems);
    FileIfOfKind(child, _executeSystems);
    FileIfOfKind(child, _cleanupSystems);
    FileIfOfKind(child, _tearDownSystems);
    return *this;
}

void Systems::Initialize() {
    for (InitializeSystem* system : _initializeSystems) system->Initialize();
}

void Systems::Execute() {
    for (ExecuteSystem* system : _executeSystems) system->Execute();
}

void Systems::Cleanup() {
    for (CleanupSystem* system : _cleanupSystems) system->Cleanup();
}

void Systems::TearDown() {
    for (TearDownSystem* system : _tearDownSystems) system->TearDown();
}

}  // namespace Corvane::Engine
