/*
 * Creates views for entities that request them and takes the views down when their entities are
 * destroyed. A request leads to a placed object, which is stored on the entity, tagged with its
 * id, and only then introduced to the behaviours on it. Teardown goes through those behaviours
 * again before the object leaves the entity's hands.
 */
#include "game_core/views/view_systems.h"

#include "common/logging/cvn_logger.h"
#include "common/pools/object_pool_service.h"
#include "common/utilities/text_format.h"
#include "engine/injection/container.h"
#include "engine/scene/scenes.h"
#include "game_core/views/view_binding.h"

namespace Corvane {
namespace {

class HandleLoadViewRequestSystem final : public GameReactiveSystem {
public:
    explicit HandleLoadViewRequestSystem(Contexts& contexts)
        : GameReactiveSystem(contexts, GameMatcher::LoadViewRequest) {}

    void Inject(Container& container) override { container.Fill(_objectPoolService); }

private:
    bool Filter(GameEntity* entity) const override { return entity->hasLoadViewRequest(); }

    void Execute(std::span<GameEntity* const> entities) override {
        for (GameEntity* entity : entities) {
            // A request without a template is logged and dropped, so the entity goes on without a
            // view and the rest of the batch is still served.
            if (!entity->loadViewRequest().viewToLoad) {
                CvnLogger::LogError(
                    FormatText("The entity {0} asked for a view without a template", entity->id().value));
                entity->RemoveLoadViewRequest();
                continue;
            }
            SceneObject& view = CreateView(*entity);
            entity->AddView(&view);
            // Comes before the listeners register, since a pooled object would otherwise still
            // name its last entity while they run.
            EntityReference::Bind(view, *entity);
            view.ForEachInChildren<IEventListener>([&](IEventListener& each) { each.RegisterEventListeners(entity); });
            view.ForEachInChildren<IComponentLink>([&](IComponentLink& each) { each.Link(entity); });
            // Removed last, because CreateView reads the template from the request.
            entity->RemoveLoadViewRequest();
        }
    }

    // The view is in its place before it wakes, so that no trail or trigger starts somewhere else.
    SceneObject& CreateView(const GameEntity& entity) const {
        const Template* source = entity.loadViewRequest().viewToLoad;
        const Vector3 position = entity.hasPosition() ? entity.position().value : Vector3();
        // An entity without a position or a quaternion gets the default value of each.
        const Quaternion rotation = entity.hasLoadViewQuaternion() ? entity.loadViewQuaternion().value : Quaternion();
        if (entity.isDoNotPoolView()) return Scenes::Instantiate(*source, position, rotation);
        return _objectPoolService->Create(*source, position, rotation);
    }

    IObjectPoolService* _objectPoolService = nullptr;
};

}  // namespace

ViewsSystem::ViewsSystem(Contexts& contexts) { Add<HandleLoadViewRequestSystem>(contexts); }

void DestroyViewSystem::Inject(Container& container) { container.Fill(_objectPoolService); }

void DestroyViewSystem::Execute(std::span<GameEntity* const> entities) {
    for (GameEntity* entity : entities) {
        SceneObject* view = entity->view().view.get();
        // The entity can still have the component after the scene object behind it is gone.
        if (!view) continue;
        // Owned entities go first, while the view's listeners are still registered. Both passes
        // must end before the object is given up, or its listeners would stay on a dying entity
        // and hear events in their next use.
        view->ForEachInChildren<IEntityCreator>([](IEntityCreator& each) { each.Destroy(); });
        view->ForEachInChildren<IEventListener>([&](IEventListener& each) { each.UnregisterEventListeners(entity); });
        _objectPoolService->Destroy(*view);
    }
}

}  // namespace Corvane
