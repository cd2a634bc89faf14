/*
 * Turns the start of a contact into a call of OnTriggered with the other object's entity id, and
 * ignores objects without an EntityReference. Lookups go through the injected cache, so Inject
 * must come before the first contact.
 */
#include "game_core/collisions/trigger_behaviour.h"

#include "common/behaviours/component_cache.h"

namespace Corvane {

void TriggerBehaviour::Inject(Container& container) { container.Fill(_contexts, _componentCache); }

void TriggerBehaviour::OnContactBegin(Collider& other) {
    if (const auto* reference = _componentCache->GetComponent<EntityReference>(other.object())) {
        OnTriggered(reference->entityId());
    }
}

int TriggerBehaviour::entityId() const {
    const auto* reference = _componentCache->GetComponent<EntityReference>(object());
    return reference ? reference->entityId() : EntityReference::noEntity;
}

}  // namespace Corvane
