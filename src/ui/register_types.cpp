#include "ui/register_types.h"

#include "engine/assets/type_registry.h"
#include "ui/chests/ui_chest_renderer.h"
#include "ui/controls/register_control_types.h"
#include "ui/pickups/orb_views.h"
#include "ui/pickups/pickups_sound_view.h"
#include "ui/screens/register_screen_types.h"

namespace Corvane {

void RegisterInterfaceTypes(TypeRegistry& types) {
    RegisterControlTypes(types);
    RegisterScreenTypes(types);

    types.Add<ChestAnimationEvents>();
    types.Add<ChestItemStartPosition>();
    types.Add<PickupsSoundView>();
    types.Add<UIChestRenderer>();
    types.Add<UIChestRendererInstaller>();
    types.Add<UIOrbParticleView>();
    types.Add<UIOrbTargetView>();
}

}  // namespace Corvane
