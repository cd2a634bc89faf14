/*
 * Keeps a pooled view over each enemy or turret, from the event that announces it to the one that
 * removes it. The controllers subscribe in OnCreate and route these events to Attach and Detach,
 * which share a list sorted by creation index. Attach hands the entity to the view, which then
 * follows it alone: the warning polls the aim at each update, and the health bar listens for
 * changes.
 */
#include "ui/combat/overhead_views.h"

#include "common/behaviours/component_cache.h"
#include "common/pools/object_pool_service.h"
#include "engine/assets/fields.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "game_core/camera/world_followers.h"

namespace Corvane {

void OverheadViewsController::Inject(Container& container) {
    container.Fill(_contexts, _componentCache);
    _objectPoolService = &container.Resolve<IObjectPoolService>("UI");
}

void OverheadViewsController::Attach(const Template& source, GameEntity* entity) {
    // A binary search that gives both the match and the place for a new entry. With indices 3, 7
    // and 9, index 8 goes in before 9, which keeps the order that later searches need.
    const auto place = std::ranges::lower_bound(_views, entity->creationIndex(), {}, &Attached::creationIndex);
    // An entity can be reported more than once, for instance as enemy and as turret. It keeps its
    // first view.
    if (place != _views.end() && place->creationIndex == entity->creationIndex()) return;

    SceneObject& view = _objectPoolService->Create(source);
    // The place was found before the view was created, so creating a view must not attach or
    // detach anything in this controller.
    _views.insert(place, {entity->creationIndex(), &view});
    view.GetInChildren<OverheadView>().SetEntity(entity);
    // The follower is optional, but the OverheadView above is required.
    if (auto* follower = _componentCache->GetComponent<FollowEntityPosition>(view)) follower->Set(entity);
}

void OverheadViewsController::Detach(const GameEntity* entity) {
    const auto found = std::ranges::lower_bound(_views, entity->creationIndex(), {}, &Attached::creationIndex);
    if (found == _views.end() || found->creationIndex != entity->creationIndex()) return;
    // The view may already be gone. The entry is erased in either case.
    if (found->view) _objectPoolService->Destroy(*found->view);
    _views.erase(found);
}

void EnemyAboutToAttackView::OnCreate() { _text = &object().Get<Label>(); }

// A pooled label may come back switched on, so it stays hidden until the next update has checked
// the aim.
void EnemyAboutToAttackView::OnEnable() { _text->setEnabled(false); }

void EnemyAboutToAttackView::OnUpdate() {
    const bool isAiming = _entity && _entity->hasCurrentAimingTime();
    // Written only when the state changes, not at each update.
    if (_text->isEnabled() != isAiming) _text->setEnabled(isAiming);
}

void EnemyAboutToAttackViewsController::Fields(FieldList& fields) {
    fields.Require("enemyAboutToAttackViewTemplate", enemyAboutToAttackViewTemplate);
}

void EnemyAboutToAttackViewsController::OnCreate() {
    _contexts->game.CreateEntity()->AddAnyEnemyListener(this);
    _contexts->game.CreateEntity()->AddAnyEnemyRemovedListener(this);
}

void EnemyHealthView::Fields(FieldList& fields) {
    fields.Add("enemyColor", enemyColor).Add("friendColor", friendColor);
}

void EnemyHealthView::OnCreate() { _image = &object().Get<Image>(); }

void EnemyHealthView::SetEntity(GameEntity* entity) {
    // OnDisable passes null, so a bar that returns to the pool stops here and no longer hears its
    // last owner.
    if (_entity) _entity->RemoveHealthListener(this);
    _entity = entity;
    if (!entity) return;
    entity->AddHealthListener(this);
    _image->OwnMaterial().SetColor(MaterialProperty::color, entity->isPlayerTeam() ? friendColor : enemyColor);
    // The bar may come from the pool with its last owner's fill.
    OnHealth(entity, entity->hasHealth() ? entity->health().value : 0);
}

void EnemyHealthView::OnHealth(GameEntity* entity, float value) {
    // Health 30 of 120 gives 0.25 and a visible bar. A missing health or maximum counts as full,
    // which hides the bar and avoids a division without a maximum.
    const float share = entity->hasHealth() && entity->hasMaxHealth() ? value / entity->maxHealth().value : 1;
    _image->setEnabled(share < 1);
    _image->OwnMaterial().SetFloat(MaterialProperty::progress, Clamp01(share));
}

void EnemyHealthViewsController::Fields(FieldList& fields) { fields.Require("healthViewTemplate", healthViewTemplate); }

void EnemyHealthViewsController::OnCreate() {
    // One entity carries all four subscriptions. Enemies and turrets share the template and the
    // list of views.
    GameEntity* listener = _contexts->game.CreateEntity();
    listener->AddAnyEnemyListener(this);
    listener->AddAnyEnemyRemovedListener(this);
    listener->AddAnyTurretListener(this);
    listener->AddAnyTurretRemovedListener(this);
}

}  // namespace Corvane
