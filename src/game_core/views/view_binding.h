#pragma once

#include "common/names.h"
#include "engine/scene/behaviour.h"
#include "entity_model/entities.h"

namespace Corvane {

/// Names the entity whose view this object is. A pooled object keeps the last id until its next use.
class EntityReference : public Behaviour {
public:
    static constexpr int noEntity = -1;

    int entityId() const { return _entityId; }
    void setEntityId(int id) { _entityId = id; }

    /// Makes the object name the entity, adding the behaviour when it has none.
    static void Bind(SceneObject& object, const GameEntity& entity);

private:
    int _entityId = noEntity;
};

/// For behaviours on a view, or below it, that listen to the view's entity while it has the view.
class IEventListener {
public:
    virtual ~IEventListener() = default;
    virtual void RegisterEventListeners(GameEntity* entity) = 0;
    virtual void UnregisterEventListeners(GameEntity* entity) = 0;
};

/// For behaviours on a view that need its entity once, after the listeners have registered.
class IComponentLink {
public:
    virtual ~IComponentLink() = default;
    virtual void Link(GameEntity* entity) = 0;
};

/// For behaviours on a view that own entities. Destroy is called when the view is released.
class IEntityCreator {
public:
    virtual ~IEntityCreator() = default;
    virtual void Create(GameEntity* parent) = 0;
    virtual void Destroy() = 0;
};

/// A view that is set up once and redrawn on request.
class IView {
public:
    virtual ~IView() = default;
    virtual void Init() = 0;
    virtual void Refresh() = 0;
};

}  // namespace Corvane
