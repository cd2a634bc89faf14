/*
 * Moves a marker along with the entity the player targets, and turns another indicator toward its
 * own entity's point of interest.
 */
#include "ui/hud/world_markers.h"

#include "engine/assets/fields.h"
#include "entity_model/contexts/id_entity.h"

namespace Corvane {

void PlayerTargetDefenderIndicatorView::Fields(FieldList& fields) { fields.Require("indicator", indicator); }

void PlayerTargetDefenderIndicatorView::OnTargetDefenderEntityId(GameEntity* /*entity*/, int id) {
    GameEntity* target = GetEntityWithId(_contexts->game, id);
    if (target && target == _targedDefender.get()) return;

    // The listeners come off the former target before a new one is taken, or its movements would
    // go on pulling the marker away.
    if (GameEntity* marked = std::exchange(_targedDefender, {}).get()) {
        if (marked->hasKilledListener()) marked->RemoveKilledListener(this);
        if (marked->hasInterpolatedPositionListener()) marked->RemoveInterpolatedPositionListener(this);
    }
    // Leaving here keeps the reference empty, so a target without health is never followed.
    if (!target || !target->hasHealth()) return Hide();

    _targedDefender = target;
    target->AddKilledListener(this);
    target->AddInterpolatedPositionListener(this);
    // The marker is placed before it is shown, so that it does not appear at the former target's
    // position.
    transform().setPosition(target->position().value);
    Show();
}

void PlayerTargetDefenderIndicatorView::OnCreate() {
    Hide();
    EntityRef(_contexts->game.playerEntity())->AddTargetDefenderEntityIdListener(this);
}

// The enemies of a lost stage are cleared away without being killed.
void PlayerTargetDefenderIndicatorView::OnUpdate() {
    if (!_targedDefender) Hide();
}

void SpawnerDirectionIndicator::OnPosition(GameEntity* entity, Vector3 position) {
    if (!entity->hasPointOfInterest()) return;
    const float angle = SignedAngle(Axis::forward, entity->pointOfInterest().value - position);
    transform().setLocalRotation(AngleAxis(angle, Axis::forward));
}

}  // namespace Corvane
