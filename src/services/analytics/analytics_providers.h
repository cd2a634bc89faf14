#pragma once

#include <string>

#include "common/injection/config_installer.h"
#include "services/analytics/analytics_service.h"

namespace Corvane {

/// The settings of the outside services.
class AnalyticsConfig : public Asset {
public:
    std::string amplitudeApiKey;
    std::string amplitudeServerUrl;

    void Fields(FieldList& fields) override;
};

class AnalyticsConfigInstaller : public ConfigInstaller<AnalyticsConfig> {};

/// Binds the stand-in SDKs, the five providers in the order in which they hear each event, and AnalyticsService.
class AnalyticsInstaller : public IInstaller {
public:
    void InstallBindings(Container& container) override;
};

/// Starts the ByteBrew SDK when its scene loads, as its provider also does.
class AnalyticsInitializer : public Behaviour {
public:
    /// The player's consent to analytics; nothing asks for it or reads it.
    static inline bool Consent = false;

    void Inject(Container& container) override { container.Fill(_sdk); }
    void InitializeByteBrew() { _sdk->Initialize(); }

protected:
    void OnCreate() override { InitializeByteBrew(); }

private:
    ByteBrewSdk* _sdk = nullptr;
};

}  // namespace Corvane
