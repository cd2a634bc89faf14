#pragma once

#include "common/injection/config_installer.h"
#include "entity_model/entities.h"

namespace Corvane {

struct ComponentCount {
    /// The full class name, such as "Corvane.HealthComponent".
    std::string component;
    int count = 0;

    void Fields(FieldList& fields) { fields.Require("component", component).Require("count", count); }
};

/// How many of which Game components are made before the first tick.
class PrewarmComponentsConfig : public Asset {
public:
    std::vector<ComponentCount> componentsCount;
    /// Kept with the asset for its editors; the game does not read them.
    bool ignoreNamespace = false;
    std::string namespaceName;

    void Fields(FieldList& fields) override {
        fields.Add("componentsCount", componentsCount).Add("ignoreNamespace", ignoreNamespace);
        fields.Add("namespaceName", namespaceName);
    }
};

class PrewarmComponentsInstaller : public ConfigInstaller<PrewarmComponentsConfig> {};

/// Fills the Game context's component pools, so that the first fight allocates none.
class PrewarmComponentsSystem final : public InitializeSystem {
public:
    explicit PrewarmComponentsSystem(Contexts& contexts) : _contexts(contexts) {}

    void Inject(Container& container) override { container.Fill(_prewarmComponentsConfig); }
    void Initialize() override;

private:
    Contexts& _contexts;
    PrewarmComponentsConfig* _prewarmComponentsConfig = nullptr;
};

}  // namespace Corvane
