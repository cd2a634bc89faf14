#pragma once

#include <vector>

#include "engine/core/service.h"
#include "engine/scene/behaviour.h"

namespace Corvane::Engine {

class VirtualCamera;

/// A jolt of the camera that dies down.
struct Impulse {
    /// Along the camera's right, up and forward axes.
    Vector3 amplitude{0.2f, 0.2f, 0};
    float duration = 0.25f;
    /// Swings per second.
    float frequency = 15;
};

class ImpulseSource : public Behaviour {
public:
    Impulse impulse;

    void Fields(FieldList& fields) override;

    /// The jolt outlasts this object.
    void GenerateImpulse() const;
};

/// Has the virtual camera that was enabled last drive the main camera, after the frame's late updates.
class CameraRig : public Service<CameraRig> {
public:
    /// Null when none is running.
    static VirtualCamera* activeCamera() { return current()._cameras.empty() ? nullptr : current()._cameras.back(); }

    void RunFrame();

private:
    friend ImpulseSource;
    friend VirtualCamera;

    struct RunningImpulse {
        Impulse impulse;
        float age = 0;
    };

    Vector3 AdvanceImpulses();

    std::vector<VirtualCamera*> _cameras;
    std::vector<RunningImpulse> _impulses;
};

}  // namespace Corvane::Engine
