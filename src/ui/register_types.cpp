#include "ui/register_types.h"

#include "engine/assets/type_registry.h"
#include "ui/chests/ui_chest_renderer.h"
#include "ui/combat/attack_effects.h"
#include "ui/combat/combat_animator_listeners.h"
#include "ui/combat/explosion_views.h"
#include "ui/combat/motion_effects.h"
#include "ui/combat/overhead_views.h"
#include "ui/combat/robot_effects.h"
#include "ui/combat/turret_sound_view.h"
#include "ui/controls/register_control_types.h"
#include "ui/pickups/orb_views.h"
#include "ui/pickups/pickups_sound_view.h"
#include "ui/screens/register_screen_types.h"

namespace Corvane {

void RegisterInterfaceTypes(TypeRegistry& types) {
    RegisterControlTypes(types);
    RegisterScreenTypes(types);

    types.Add<AiminAnimatorListener>();
    types.Add<ArtilleryAttackIndicatorView>();
    types.Add<AttackSoundView>();
    types.Add<AttackVfx>();
    types.Add<BlinkOnHealthLost>();
    types.Add<BlinkRelay>();
    types.Add<ChestAnimationEvents>();
    types.Add<ChestItemStartPosition>();
    types.Add<DelayedTrailRendererEnable>();
    types.Add<EmitParticleOnShoot>();
    types.Add<EnemyAboutToAttackView>();
    types.Add<EnemyAboutToAttackViewsController>();
    types.Add<EnemyHealthView>();
    types.Add<EnemyHealthViewsController>();
    types.Add<ExplosionsPlayer>();
    types.Add<ExplosionsSoundView>();
    types.Add<GrenadeViewHeightController>();
    types.Add<KilledAnimatorListener>();
    types.Add<LastAttackTimeAnimatorListener>();
    types.Add<LastAttackTimeListenerParticles>();
    types.Add<LastAttackTimeListenerTween>();
    types.Add<OutlineRenderer>();
    types.Add<PickupsSoundView>();
    types.Add<ProjectileTrailBehaviour>();
    types.Add<RandomRotate>();
    types.Add<RobotDestructionTemplateView>();
    types.Add<Rotate>();
    types.Add<TurretSoundView>();
    types.Add<UIChestRenderer>();
    types.Add<UIChestRendererInstaller>();
    types.Add<UIOrbParticleView>();
    types.Add<UIOrbTargetView>();
}

}  // namespace Corvane
