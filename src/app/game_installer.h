#pragma once

#include "engine/scene/installers.h"

namespace Corvane {

/// The root bindings. It runs before every other installer, so that the contexts outlive all that they bind.
class GameInstaller : public AssetInstaller {
public:
    void InstallBindings(Container& container) override;

private:
    static void InstallFeatures(Container& container);
};

}  // namespace Corvane
