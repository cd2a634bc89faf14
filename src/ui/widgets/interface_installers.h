#pragma once

#include "common/names.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/scene/installers.h"

namespace Corvane {

/// Binds the interface's camera under "UI".
class UICameraInstaller : public SceneInstaller {
public:
    Ref<Camera> camera;

    void Fields(FieldList& fields) override;
    void InstallBindings(Container& container) override { container.Bind<Camera>("UI").ToInstance(*camera); }
};

/// Binds its transform under "UIParticlesRoot": the parent of what flies across the interface.
class UIParticlesRootInstaller : public SceneInstaller {
public:
    void InstallBindings(Container& container) override {
        container.Bind<Transform>("UIParticlesRoot").ToInstance(transform());
    }
};

/// Binds the Material and the Color of what the player cannot pay for, both under "unaffordable".
class UIGrayScaleMaterialInstaller : public SceneInstaller {
public:
    Material* grayscale = nullptr;
    Color color;

    void Fields(FieldList& fields) override;
    void InstallBindings(Container& container) override;
};

/// Puts the canvas on its object in front of the interface's camera.
class SetUICameraToCanvasCamera : public Behaviour {
public:
    void Inject(Container& container) override { _uiCamera = &container.Resolve<Camera>("UI"); }

private:
    void OnCreate() override;

    Ref<Camera> _uiCamera;
};

}  // namespace Corvane
