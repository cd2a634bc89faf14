#pragma once

#include <string>
#include <vector>

#include "engine/scene/installers.h"
#include "services/variants/ab_test_config_map.h"

namespace Corvane::Common {

/// Binds the map, the set for the player's cohort, and each asset of that set under its own class.
class ABTestInstaller : public AssetInstaller {
public:
    ABTestConfigMap* configMap = nullptr;

    void Fields(FieldList& fields) override;
    void InstallBindings(Container& container) override;
};

/// The console commands that choose a cohort, which counts from the next start or RestartGame.
class ABTestConsoleCommands : public Object, public Injectable {
public:
    void Inject(Container& container) override;

    void PickABTestGroup(const std::string& group);
    void ShowABTestGroup();
    void ClearABTestGroup();
    void RestartGame();

    std::vector<std::string> GroupNames() const;

private:
    Container* _container = nullptr;
    ABTestConfigMap* _configMap = nullptr;
};

}  // namespace Corvane::Common
