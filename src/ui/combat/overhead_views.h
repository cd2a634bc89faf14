#pragma once

#include "game_core/views/view_binding.h"

// The health bars and attack warnings that float over enemies and turrets.
namespace Corvane {

namespace Common {
class ComponentCache;
class IObjectPoolService;
}  // namespace Common
namespace Engine {
class Image;
class Label;
}  // namespace Engine

/// A pooled object that shows something about one entity.
class OverheadView : public Behaviour {
public:
    virtual void SetEntity(GameEntity* entity) { _entity = entity; }

protected:
    EntityRef _entity;
};

/// Keeps one OverheadView over each entity that it is told of.
class OverheadViewsController : public Behaviour {
public:
    void Inject(Container& container) override;

protected:
    void Attach(const Template& source, GameEntity* entity);
    /// Does nothing for an entity that came and went before it could get a view.
    void Detach(const GameEntity* entity);

    Contexts* _contexts = nullptr;

private:
    struct Attached {
        int creationIndex;
        Ref<SceneObject> view;
    };

    IObjectPoolService* _objectPoolService = nullptr;
    ComponentCache* _componentCache = nullptr;
    /// By creation index.
    std::vector<Attached> _views;
};

/// Shows the text on its object while its enemy aims.
class EnemyAboutToAttackView : public OverheadView {
private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    Ref<Label> _text;
};

class EnemyAboutToAttackViewsController : public OverheadViewsController,
                                          public IAnyEnemyListener,
                                          public IAnyEnemyRemovedListener {
public:
    Template* enemyAboutToAttackViewTemplate = nullptr;

    void Fields(FieldList& fields) override;
    void OnAnyEnemy(GameEntity* entity) override { Attach(*enemyAboutToAttackViewTemplate, entity); }
    void OnAnyEnemyRemoved(GameEntity* entity) override { Detach(entity); }

private:
    void OnCreate() override;
};

/// Fills the image on its object with its entity's health, and hides it while that is full.
class EnemyHealthView : public OverheadView, public IHealthListener {
public:
    Color enemyColor;
    Color friendColor;

    void Fields(FieldList& fields) override;
    void SetEntity(GameEntity* entity) override;
    void OnHealth(GameEntity* entity, float value) override;

private:
    void OnCreate() override;
    void OnDisable() override { SetEntity(nullptr); }

    Ref<Image> _image;
};

class EnemyHealthViewsController : public OverheadViewsController,
                                   public IAnyEnemyListener,
                                   public IAnyEnemyRemovedListener,
                                   public IAnyTurretListener,
                                   public IAnyTurretRemovedListener {
public:
    Template* healthViewTemplate = nullptr;

    void Fields(FieldList& fields) override;
    void OnAnyEnemy(GameEntity* entity) override { Attach(*healthViewTemplate, entity); }
    void OnAnyEnemyRemoved(GameEntity* entity) override { Detach(entity); }
    void OnAnyTurret(GameEntity* entity) override { Attach(*healthViewTemplate, entity); }
    void OnAnyTurretRemoved(GameEntity* entity) override { Detach(entity); }

private:
    void OnCreate() override;
};

}  // namespace Corvane
