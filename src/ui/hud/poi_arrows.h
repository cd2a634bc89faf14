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

/// Points an arrow at each enemy and dropped pickup that is out of sight, and at the exit once it is open.
/// Its rectangle covers a screen canvas. The arrows sit on a frame inset from its edges by the margins. What lies
/// beyond the frame at the top or the sides counts as out of sight, since a robot standing there is cut by the edge or
/// hidden under the bars, and so does what lies under one of the covers; the bottom margin only keeps the arrows clear
/// of the thumbs, and what stands below it is seen.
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
    /// Widgets over the yard, such as the skill buttons.
    std::vector<Ref<UIRect>> covers;

    void Fields(FieldList& fields) override;
    void Inject(Container& container) override;

    /// Whether what stands at a point of the screen, in pixels, is in plain sight.
    bool IsVisible(Vector2 screenPoint) const;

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
    /// Half the width of the frame and its height above or below the centre, in pixels.
    Vector2 FrameHalfExtents(bool above) const;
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
