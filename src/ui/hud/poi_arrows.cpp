/*
 * Each update projects the enemies, the pickups and the two tracked entities onto the screen,
 * gives those outside it a pooled arrow and takes back the arrows of those inside. The map of
 * shown arrows is the shared state: updates add to it, while removal events, a change of tracked
 * entity and the end of gameplay take from it. Inject has to run before the first update, because
 * it sets up the groups, the pool and the entity that carries the listeners.
 */
#include "ui/hud/poi_arrows.h"

#include "engine/assets/fields.h"
#include "engine/host/device.h"

namespace Corvane {
namespace {

/// The share of a distance that lies within the room.
float ShareWithin(float room, float distance) { return distance == 0 ? 1 : Clamp01(room / std::abs(distance)); }

}  // namespace

void POIArrowsController::Fields(FieldList& fields) {
    fields.Require("POIArrowTemplate", POIArrowTemplate).Add("enemyArrowColor", enemyArrowColor);
    fields.Add("pickupArrowColor", pickupArrowColor).Add("gateArrowColor", gateArrowColor);
    fields.Add("topOffsetNorm", topOffsetNorm, "A share of the height");
    fields.Add("botOffsetNorm", botOffsetNorm, "A share of the height");
    fields.Add("sideOffsetNorm", sideOffsetNorm, "A share of the width");
}

void POIArrowsController::Inject(Container& container) {
    container.Fill(_contexts, _componentCache, _mathService);
    _objectPoolService = &container.Resolve<IObjectPoolService>("UI");

    GameEntity* listener = _contexts->game.CreateEntity();
    listener->AddAnyEnemyRemovedListener(this);
    listener->AddAnyPickupRemovedListener(this);
    listener->AddAnyGameStateListener(this);
    listener->AddAnyWavesCompletedListener(this);
    listener->AddTargetGateListener(this);
    _enemies = &_contexts->game.GetGroup(GameMatcher::Enemy);
    _pickups = &_contexts->game.GetGroup(GameMatcher::AllOf(GameMatcher::Pickup, GameMatcher::Drop));
}

void POIArrowsController::OnAnyPickupRemoved(GameEntity* entity) {
    // Updates go on drawing an arrow for whatever is tracked here, so the reference is dropped
    // along with the arrow.
    if (_currentRoomPickup == entity) _currentRoomPickup = {};
    RemoveArrow(entity);
}

void POIArrowsController::OnAnyGameState(GameEntity* /*entity*/, GameState previous, GameState /*current*/) {
    if (previous == GameState::Gameplay) RemoveAllArrows();
}

void POIArrowsController::OnAnyWavesCompleted(GameEntity* entity, int value) {
    // Any count other than the full number of waves passes null, which also takes away an exit
    // tracked earlier.
    OnTargetGateChanged(value == entity->wavesToComplete().value ? _contexts->game.mapExitEntity() : nullptr);
}

void POIArrowsController::OnCreate() {
    Widget::OnCreate();
    _mainCamera = Camera::main();
}

void POIArrowsController::OnUpdate() {
    UpdateElements(*_enemies, enemyArrowColor);
    UpdateElements(*_pickups, pickupArrowColor);
    UpdateElement(_currentRoomPickup.get(), pickupArrowColor);
    UpdateElement(_currentExitTrigger.get(), gateArrowColor);
}

void POIArrowsController::Track(EntityRef& tracked, GameEntity* entity) { RemoveArrow(std::exchange(tracked, entity)); }

void POIArrowsController::UpdateElements(const GameGroup& group, const Color& color) {
    for (GameEntity* entity : group) UpdateElement(entity, color);
}

void POIArrowsController::UpdateElement(GameEntity* entity, const Color& color) {
    if (!entity || !entity->hasPosition()) return;
    const Vector2 point = GetOnScreenPosition(*entity);
    if (IsVisible(point)) return RemoveArrow(entity);

    const auto shown = _arrowsViews.find(entity->creationIndex());
    // The color is applied only when an arrow is added, so a shown arrow keeps it until it is
    // removed.
    UpdateArrow(shown == _arrowsViews.end() ? AddArrow(*entity, color) : *shown->second, point);
}

Vector2 POIArrowsController::GetOnScreenPosition(const GameEntity& entity) const {
    return _mainCamera->WorldToScreen(entity.position().value);
}

bool POIArrowsController::IsVisible(Vector2 screenPoint) {
    const Vector2 size = Device::screenSize();
    return screenPoint.x > 0 && screenPoint.x < size.x && screenPoint.y > 0 && screenPoint.y < size.y;
}

POIArrow& POIArrowsController::AddArrow(const GameEntity& entity, const Color& color) {
    SceneObject& view = _objectPoolService->Create(*POIArrowTemplate);
    view.SetParent(&object());
    view.transform().setLocalScale(Vector3(1));

    Ref<POIArrow>& arrow = _arrowsViews[entity.creationIndex()] = _componentCache->GetComponent<POIArrow>(view);
    arrow->SetColor(color);
    return *arrow;
}

void POIArrowsController::UpdateArrow(POIArrow& arrow, Vector2 screenPoint) {
    const Vector2 fromCenter = screenPoint - Vector2(Device::screenSize() / 2);
    const Vector2 scale = transform().scale();
    const Vector2 margins{sideOffsetNorm, fromCenter.y > 0 ? topOffsetNorm : botOffsetNorm};
    // The room is half the rectangle in pixels, less the margin: a width of 1000 with a side
    // margin of 0.1 leaves 400 on either side of the center.
    const Vector2 room = rect().size() * scale * (0.5f - margins);
    // Taking the smaller share for both axes keeps the arrow on the line from the center to the
    // target. With a room of 400 by 200 and a target at (800, 100), the shares are 0.5 and 1, so
    // the arrow sits at (400, 50).
    const float share = std::min(ShareWithin(room.x, fromCenter.x), ShareWithin(room.y, fromCenter.y));
    arrow.SetPosition(fromCenter * share / scale);
    arrow.SetAngle(_mathService->VectorToAngle(fromCenter));
}

void POIArrowsController::RemoveArrow(EntityRef entity) {
    // An entity without an arrow yields an empty node and nothing happens, so this may be called
    // on every update for entities in view.
    if (const auto shown = _arrowsViews.extract(entity.creationIndex())) {
        _objectPoolService->Destroy(shown.mapped()->object());
    }
}

void POIArrowsController::RemoveAllArrows() {
    for (const auto& [index, arrow] : _arrowsViews) _objectPoolService->Destroy(arrow->object());
    _arrowsViews.clear();
    // If the exit stayed tracked, the next update could add its arrow again.
    _currentExitTrigger = {};
}

}  // namespace Corvane
