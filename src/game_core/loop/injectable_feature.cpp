/*
 * Walks a tree of features, injecting each feature before its children. Every target goes through
 * InjectOrQueue, which calls Inject at once or, while the container is still installing, leaves
 * the target in the container's queue.
 */
#include "game_core/loop/injectable_feature.h"

#include "engine/injection/container.h"

namespace Corvane {

template <class Kind>
void InjectableFeature::InjectInChilndren(const std::vector<Kind*>& children, Container& container) {
    for (Kind* child : children) {
        // A nested feature takes the whole walk, so that its own systems are reached too.
        if (auto* feature = dynamic_cast<InjectableFeature*>(child)) {
            feature->IncjectSelfAndChildren(container);
        } else {
            InjectOrQueue(container, *child);
        }
    }
}

void InjectableFeature::IncjectSelfAndChildren(Container& container) {
    InjectOrQueue(container, *this);
    InjectInChilndren(_cleanupSystems, container);
    InjectInChilndren(_executeSystems, container);
    InjectInChilndren(_initializeSystems, container);
    InjectInChilndren(_tearDownSystems, container);
}

void InjectableFeature::InjectOrQueue(Container& container, Injectable& target) {
    if (container.isInstalling()) {
        container.QueueForInjection(target);
    } else {
        target.Inject(container);
    }
}

}  // namespace Corvane
