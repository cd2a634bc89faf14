#pragma once

#include <map>

#include "common/behaviours/component_cache.h"
#include "common/pools/object_pool_service.h"
#include "engine/render/camera.h"
#include "engine/widgets/image.h"
#include "entity_model/entities.h"
#include "game_core/balance/math_service.h"

namespace Corvane {

/// An arrow at the edge of the screen. Its image points to the right.
class POIArrow : public Behaviour {
public:
    void SetColor(const Color& color) { _image->color = color; }
    void SetPosition(Vector2 position) { transform().setLocalPosition({position, 0}); }
    void SetAngle(float degrees) { transform().setRotation(AngleAxis(degrees, Axis::forward)); }

private:
    void OnCreate() override { _image = &object().Get<Image>(); }

    Ref<Image> _image;
};

/// Points an arrow at each enemy and dropped pickup that is off the screen, and at the exit once it is open.
/// Its rectangle covers a screen canvas. The arrows sit on a frame inset from its edges by the margins, which keep them
/// clear of the bars at the top and the thumbs at the bottom.
class POIArrowsController : public Widget,
                            public IAnyEnemyRemovedListener,
                            public IAnyPickupRemovedListener,
                            public ITargetGateListener,
                            public IAnyGameStateListener,
                            public IAnyWavesCompletedListener {
public:
    Template* POIArrowTemplate = nullptr;
    Color enemyArrowColor;
    Color pickupArrowColor;
    Color gateArrowColor;
    float topOffsetNorm = 0;
    float botOffsetNorm = 0;
    float sideOffsetNorm = 0;

    void Fields(FieldList& fields) override;
    void Inject(Container& container) override;

    /// Whether a point, in pixels, lies inside the screen; one on its border does not.
    static bool IsVisible(Vector2 screenPoint);

    void OnAnyEnemyRemoved(GameEntity* entity) override { RemoveArrow(entity); }
    void OnAnyPickupRemoved(GameEntity* entity) override;
    void OnTargetGateChanged(GameEntity* gate) override { Track(_currentExitTrigger, gate); }
    void OnRoomPickupChanged(GameEntity* pickup) { Track(_currentRoomPickup, pickup); }
    void OnAnyGameState(GameEntity* entity, GameState previous, GameState current) override;
    void OnAnyWavesCompleted(GameEntity* entity, int value) override;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void Track(EntityRef& tracked, GameEntity* entity);
    void UpdateElements(const GameGroup& group, const Color& color);
    void UpdateElement(GameEntity* entity, const Color& color);
    Vector2 GetOnScreenPosition(const GameEntity& entity) const;
    POIArrow& AddArrow(const GameEntity& entity, const Color& color);
    void UpdateArrow(POIArrow& arrow, Vector2 screenPoint);
    void RemoveArrow(EntityRef entity);
    void RemoveAllArrows();

    IObjectPoolService* _objectPoolService = nullptr;
    ComponentCache* _componentCache = nullptr;
    MathService* _mathService = nullptr;
    Contexts* _contexts = nullptr;
    /// By the entity's creation index.
    std::map<int, Ref<POIArrow>> _arrowsViews;
    GameGroup* _enemies = nullptr;
    GameGroup* _pickups = nullptr;
    EntityRef _currentExitTrigger;
    EntityRef _currentRoomPickup;
    Ref<Camera> _mainCamera;
};

}  // namespace Corvane
