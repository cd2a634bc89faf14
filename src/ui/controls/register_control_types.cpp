/*
 * Adds the behaviours of the controls, the player views and the skill views to the type registry
 * it is given, one call for each type.
 */
#include "ui/controls/register_control_types.h"

#include "ui/controls/attack_button.h"
#include "ui/controls/gameplay_joystick.h"
#include "ui/controls/skill_button_view.h"
#include "ui/controls/sling_views.h"
#include "ui/player/player_views.h"
#include "ui/skills/skill_views.h"

namespace Corvane {

// Each type is named as a template argument, so its header has to be included above. The list is
// kept in alphabetical order.
void RegisterControlTypes(TypeRegistry& types) {
    types.Add<AttackButton>();
    types.Add<CameraFollowPlayer>();
    types.Add<DashLineView>();
    types.Add<DashingListenerEnableSceneObject>();
    types.Add<DissolveOnKilled>();
    types.Add<EquippedArmorModelListener>();
    types.Add<GameplayJoystick>();
    types.Add<PlaySoundOnEnable>();
    types.Add<ShockwaveRangeListener>();
    types.Add<SkillButtonView>();
    types.Add<SkillFillView>();
    types.Add<SlingInputDetector>();
    types.Add<TurretRotationListener>();
    types.Add<TurretTimerView>();
    types.Add<TurretTimerViews>();
}

}  // namespace Corvane
