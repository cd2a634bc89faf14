#pragma once

#include "common/names.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/routine.h"

// Spinners, and switches for the trails of pooled shots.
namespace Corvane {

namespace Engine {
class TrailRenderer;
}

/// Spins its object about its own axes.
class Rotate : public Behaviour {
public:
    Vector3 amount;
    float speedFactor = 1;

    void Fields(FieldList& fields) override;

private:
    void OnUpdate() override;
};

/// Tumbles its object at speeds that are drawn anew for each use.
class RandomRotate : public Behaviour {
public:
    float maxRotation = 0;

    void Fields(FieldList& fields) override;

private:
    void OnEnable() override;
    void OnUpdate() override;

    Vector3 _eulers;
};

/// Switches the trail on its object on a frame late, so that a pooled shot draws no streak from its last place.
class DelayedTrailRendererEnable : public Behaviour {
private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    Routine EnableInNextFrame();

    Ref<TrailRenderer> _trail;
};

/// Lets the trail on its object emit only once a camera sees it.
class ProjectileTrailBehaviour : public Behaviour {
private:
    void OnCreate() override;
    void OnDisable() override;

    Ref<TrailRenderer> _trail;
};

}  // namespace Corvane
