#include "common/register_types.h"

#include "common/behaviours/base.h"
#include "common/behaviours/pause_manager.h"
#include "common/events/application_events.h"
#include "common/gui/register_gui_types.h"
#include "common/items/item.h"
#include "common/localization/localization_service.h"
#include "common/logging/logger_parameters.h"
#include "common/pools/object_pool_manager.h"
#include "common/pools/pooled_particles.h"
#include "common/sound/sound_player.h"
#include "common/storage/encrypted_file_storage.h"
#include "common/timing/async_helper.h"
#include "common/timing/timer.h"
#include "common/timing/update_manager.h"
#include "common/utilities/asset_gpu_loader.h"
#include "common/utilities/platform.h"
#include "common/utilities/state_behaviours.h"
#include "common/utilities/sub_scene.h"
#include "engine/assets/type_registry.h"

namespace Corvane::Common {

void RegisterCommonTypes(TypeRegistry& types) {
    RegisterGuiTypes(types);
    types.Add<AppEventsInstaller>();
    types.Add<ApplicationEventManager>();
    types.Add<AsyncHelper>();
    types.Add<BaseCache>();
    types.Add<BundleItem>();
    types.Add<ItemType>();
    types.Add<LocalizationInstaller>();
    types.Add<LocalizationStorage>();
    types.Add<LoggerParameters>();
    types.Add<ObjectPoolInstaller>();
    types.Add<PauseManager>();
    types.Add<Persistent>();
    types.Add<PrewarmConfig>();
    types.Add<PrewarmInstaller>();
    types.Add<SaveCodecConfig>();
    types.Add<SaveCodecInstaller>();
    types.Add<Sound>();
    types.Add<SoundPlayer>();
    types.Add<SoundPlayerWithCrossfade>();
    types.Add<SoundSceneInstaller>();
    types.Add<AssetGPULoader>();
    types.Add<DevTools>();
    types.Add<FadeParticles>();
    types.Add<LightingPreset>();
    types.Add<ParticleSystemPooled>();
    types.Add<PlatformEnable>();
    types.Add<StateBehaviours::FireTriggerOnEnter>();
    types.Add<StateBehaviours::SetInt>();
    types.Add<StateBehaviours::SetRandomFloat>();
    types.Add<StateBehaviours::SetRandomInt>();
    types.Add<SubScene>();
    types.Add<SubSceneConfig>();
    types.Add<Timer>();
    types.Add<UpdateManager>();
    types.Add<UpdateManagerInstaller>();
}

}  // namespace Corvane::Common
