#pragma once

#include "common/names.h"
#include "engine/assets/fields.h"
#include "engine/scene/installers.h"

namespace Corvane::Common {

/// An installer asset that binds one configuration asset: class CombatInstaller : public ConfigInstaller<CombatConfig>.
template <class Config>
class ConfigInstaller : public AssetInstaller {
public:
    Config* config = nullptr;

    void Fields(FieldList& fields) override { fields.Require("config", config); }
    void InstallBindings(Container& container) override { container.Bind<Config>().ToInstance(*config); }
};

}  // namespace Corvane::Common
