#pragma once

#include "game_core/loop/group_system.h"
#include "game_core/loop/injectable_feature.h"

namespace Corvane {

/// Tells every camera-transform listener where the main camera is.
class NotifyCameraTransformListenersSystem final : public GroupSystem {
public:
    explicit NotifyCameraTransformListenersSystem(Contexts& contexts)
        : GroupSystem(contexts, GameMatcher::CameraTransformListener) {}
    void Execute() override;
};

/// The camera's systems. Neither tree holds it, so the listeners align only when they are enabled.
class CameraSystem final : public InjectableFeature {
public:
    explicit CameraSystem(Contexts& contexts) { Add<NotifyCameraTransformListenersSystem>(contexts); }
};

}  // namespace Corvane
