#pragma once

#include "engine/physics/collider.h"
#include "game_core/views/view_binding.h"

namespace Corvane {

namespace Common {
class ComponentCache;
}

/// The base of the behaviours on trigger colliders. A contact happens inside the physics step, so all that one does
/// is create a request entity for a later system.
class TriggerBehaviour : public Behaviour, public IContactListener {
public:
    void Inject(Container& container) override;
    void OnContactBegin(Collider& other) override;

protected:
    /// For a collider whose object names an entity, which may be gone.
    virtual void OnTriggered(int otherEntityId) = 0;

    /// The id that its own object names, or EntityReference::noEntity.
    int entityId() const;
    /// Its own object's entity, or null.
    GameEntity* entity() const { return GetEntityWithId(_contexts->game, entityId()); }

    Contexts* _contexts = nullptr;
    ComponentCache* _componentCache = nullptr;
};

}  // namespace Corvane
