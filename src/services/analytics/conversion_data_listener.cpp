/*
 * Journals every callback of the attribution service and passes successful conversion answers on
 * to the game. The raw text goes to the SDK's journal first, then its parsed form to the
 * subscribers of OnConversionDataSuccess; the other callbacks end at the journal. The installer
 * binds the scene's listener for injection.
 */
#include "services/analytics/conversion_data_listener.h"

#include "engine/assets/fields.h"
#include "engine/core/log.h"

namespace Corvane {

void AppsFlyerConversionDataListener::onConversionDataSuccess(const std::string& conversionData) {
    Log::Info("OnConversionDAtaSuccess");
    _sdk->Log("didReceiveConversionData", conversionData);
    // A text that is no JSON object still raises the event, with empty data.
    OnConversionDataSuccess.Invoke(AppsFlyerSdk::ParseCallbackText(conversionData));
}

void AppsFlyerConversionDataListener::onConversionDataFail(const std::string& error) {
    Log::Info("onConversionDataFail. Error: " + error);
    _sdk->Log("didReceiveConversionDataWithError", error);
}

void AppsFlyerConversionDataListener::onAppOpenAttribution(const std::string& attributionData) {
    _sdk->Log("onAppOpenAttribution", attributionData);
}

void AppsFlyerConversionDataListener::onAppOpenAttributionFailure(const std::string& error) {
    _sdk->Log("onAppOpenAttributionFailure", error);
}

void AppsFlyerConversionDataListenerInstaller::Fields(FieldList& fields) {
    fields.Require("appsFlyerConversionDataListener", appsFlyerConversionDataListener);
}

void AppsFlyerConversionDataListenerInstaller::InstallBindings(Container& container) {
    container.Bind<AppsFlyerConversionDataListener>().ToInstance(*appsFlyerConversionDataListener);
}

}  // namespace Corvane
