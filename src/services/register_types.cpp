/*
 * Adds the service layer's assets, behaviours and installers to the registry that the caller
 * passes in. The type drawers are not among them, because the config editor's installer binds
 * those in the container.
 */
#include "services/register_types.h"

#include "engine/assets/type_registry.h"
#include "services/ads/ad_provider.h"
#include "services/analytics/analytics_providers.h"
#include "services/analytics/conversion_data_listener.h"
#include "services/config_editor/runtime_config_editor.h"
#include "services/import/import_settings.h"
#include "services/variants/ab_test_installer.h"

namespace Corvane {

void RegisterServiceTypes(TypeRegistry& types) {
    // The list is sorted with capitals before small letters, which is why CSV comes ahead of
    // ConfigVariant.
    types.Add<ABTestConfigMap>();
    types.Add<ABTestInstaller>();
    types.Add<AnalyticsApplicationEvents>();
    types.Add<AnalyticsConfig>();
    types.Add<AnalyticsConfigInstaller>();
    types.Add<AnalyticsInitializer>();
    types.Add<AppsFlyerConversionDataListener>();
    types.Add<AppsFlyerConversionDataListenerInstaller>();
    types.Add<CSV::ReferenceDeserializer>();
    types.Add<ConfigVariant>();
    types.Add<CsvImporterSettings>();
    types.Add<EmptyAdProvider>();
    types.Add<GameConfiguration>();
    types.Add<RuntimeConfigEditor>();
    types.Add<RuntimeConfigEditorInstaller>();
    types.Add<ToolSkin>();
}

}  // namespace Corvane
