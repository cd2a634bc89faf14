/*
 * Starts a dash by putting its distance, duration, curve, timer and direction on the user. Use
 * moves nothing itself: DashingSystem reads these components, and EndDashingSystem takes them off
 * again when the time is up.
 */
#include "gameplay/skills/dash_skill.h"

#include "engine/assets/fields.h"

namespace Corvane {

void DashSkill::Fields(FieldList& fields) {
    Skill::Fields(fields);
    fields.Add("distance", distance)
        .Add("duration", duration, "In seconds; for a sling, its speed")
        .Require("dashingCurve", dashingCurve, "The share of the distance over the share of the time")
        .Add("onDashFinishedSkill", onDashFinishedSkill)
        .Add("useOnDashFinishedSkill", useOnDashFinishedSkill)
        .Add("ignoreDamageWhileDashing", ignoreDamageWhileDashing)
        .Add("reflectProjectiles", reflectProjectiles)
        .Add("bounceLayers", bounceLayers)
        .Add("dashType", dashType);
}

// A dash that never ends would hold the robot for good.
void DashSkill::Validate(const ContentNode& node) const {
    node.Require(duration > 0 && duration <= 60, "duration", "must be above 0, up to 60");
}

void DashSkill::Use(Contexts& contexts, GameEntity* user, GameEntity* skillEntity) const {
    // Stands before the base call, so that a use during a dash neither restarts the cooldown nor
    // adds the dash components a second time.
    if (user->isIsDashing()) return;
    Skill::Use(contexts, user, skillEntity);

    const Vector3 heading = user->movementDirection().value;
    user->setIsDashing(true);
    user->AddDashDistance(distance);
    user->AddDashDuration(duration);
    // The entity points at the curve inside this skill, which therefore has to outlive the dash.
    user->AddDashCurve(&dashingCurve);
    user->AddDashTime(0);
    // A user that stands still has no heading to normalise, so it dashes the way it faces.
    user->AddDashDirection(SquaredLength(heading) > 0 ? Normalized(heading)
                                                      : Yaw(user->rotation().value) * Axis::forward);
    user->setMoveBlocked(true);
    if (ignoreDamageWhileDashing) user->setIgnoreDamage(true);
    if (useOnDashFinishedSkill && onDashFinishedSkill) user->ReplaceOnDashFinishedSkill(onDashFinishedSkill);
}

}  // namespace Corvane
