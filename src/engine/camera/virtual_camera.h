#pragma once

#include "engine/scene/behaviour.h"

namespace Corvane::Engine {

class Camera;

/// Where the rig is about to put the main camera. The corrections are laid over the place for this frame only.
struct CameraState {
    Vector3 position;
    Quaternion orientation;
    Vector3 positionCorrection;
    Quaternion orientationCorrection;
};

enum class CameraStage { Follow, Impulses };

/// For behaviours on a VirtualCamera's object: may change the state after each stage.
class ICameraExtension {
public:
    virtual ~ICameraExtension() = default;
    virtual void AfterStage(CameraStage stage, CameraState& state) = 0;
};

/// A point of view for the main camera: its own transform, moved by a FramingFollow beside it if there is one, and
/// shaken by impulses. Its rotation is left to others.
class VirtualCamera : public Behaviour {
public:
    Ref<Transform> followTarget;
    float fieldOfView = 40;
    /// 0 ignores impulses.
    float impulseGain = 1;

    void Fields(FieldList& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CameraRig;

    void Drive(Camera& camera, const Vector3& impulse);
    void CallExtensions(CameraStage stage, CameraState& state) const;
};

/// Keeps a VirtualCamera's target at a distance and at a place on the screen.
class FramingFollow : public Behaviour {
public:
    float cameraDistance = 20;
    /// From 0 to 1, from the left and from the top.
    float screenX = 0.5f;
    float screenY = 0.5f;
    /// The seconds of game time that it takes to make up nearly all of a lag.
    float damping = 0.5f;
    /// A target that jumps further than this in a frame is cut to.
    float cutDistance = 5;
    /// The seconds of game time that it takes to move nearly all the way to a new place on the screen; a cut takes
    /// it at once.
    float shiftTime = 0.5f;

    void Fields(FieldList& fields) override;

    /// Advances by a frame and gives the camera's position.
    Vector3 Follow(Transform& target, const Camera& camera);
    /// The next frame puts the target in its place at once, as it does for a new target.
    void Cut() { _target = nullptr; }
    /// Where the target stands on the screen now, on its way to (screenX, screenY).
    Vector2 screenPoint() const { return _target ? _screenPoint : Vector2(screenX, screenY); }

private:
    Ref<Transform> _target;
    Vector3 _targetPosition;
    Vector3 _focus;
    Vector2 _screenPoint;
};

}  // namespace Corvane::Engine
