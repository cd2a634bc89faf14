/*
 * Links the attribution SDK, which finds its receiver on a named scene object, with code that
 * subscribes to the conversion data.
 */
#pragma once

#include "common/events/better_event.h"
#include "engine/scene/installers.h"
#include "services/analytics/sdk_stand_ins.h"

namespace Corvane {

/// Receives the attribution service's answers and passes the conversion data on.
class AppsFlyerConversionDataListener : public Behaviour, public IConversionDataReceiver {
public:
    // The data is a temporary that dies once the event has been raised, so a subscriber that needs
    // it later must copy it.
    BetterEvent<const ConversionData&> OnConversionDataSuccess;

    void Inject(Container& container) override { container.Fill(_sdk); }

    void onConversionDataSuccess(const std::string& conversionData) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& attributionData) override;
    void onAppOpenAttributionFailure(const std::string& error) override;

private:
    // Every callback uses it unchecked, so injection must precede the first answer.
    AppsFlyerSdk* _sdk = nullptr;
};

class AppsFlyerConversionDataListenerInstaller : public SceneInstaller {
public:
    Ref<AppsFlyerConversionDataListener> appsFlyerConversionDataListener;

    void Fields(FieldList& fields) override;
    void InstallBindings(Container& container) override;
};

}  // namespace Corvane
