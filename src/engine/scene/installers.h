#pragma once

#include <vector>

#include "engine/injection/container.h"
#include "engine/scene/behaviour.h"

namespace Corvane::Engine {

/// An installer that is an asset. An InstallerList in a scene runs it.
class AssetInstaller : public Asset, public IInstaller {};

/// An installer on a scene object. It runs when its scene loads, before anything in the scene is injected.
class SceneInstaller : public Behaviour, public IInstaller {};

/// Runs installer assets, in order, when its scene loads.
class InstallerList : public SceneInstaller {
public:
    std::vector<AssetInstaller*> installers;

    void Fields(FieldList& fields) override;
    void InstallBindings(Container& container) override;
};

}  // namespace Corvane::Engine
