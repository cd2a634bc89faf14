#pragma once

#include "engine/assets/reflected.h"
#include "engine/scene/scene_object.h"

namespace Corvane::Engine {

/// A piece of logic or data on a scene object.
///
/// When objects enter a scene, all their behaviours are injected, then all are created (on inactive objects too),
/// then those that are enabled on active objects get OnEnable. A behaviour's accessors therefore must work before
/// its own OnCreate. An exception that leaves one of the steps is logged and the frame goes on.
class Behaviour : public Reflected {
public:
    SceneObject& object() const { return *_object; }
    Transform& transform() const { return _object->transform(); }

    bool isEnabled() const { return _isEnabled; }
    void setEnabled(bool isEnabled);
    /// Between OnEnable and OnDisable: created, enabled and on an object that is active in its scene.
    bool isRunning() const { return _isRunning; }

    /// Has OnFirstUpdate run again before the next update, as for a pooled object on its next use.
    void RepeatFirstUpdate();

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnFirstUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// Its object, or one above it, has got another parent.
    virtual void OnParentChanged() {}

    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationQuit() {}

private:
    template <class>
    friend class BehaviourList;
    friend class SceneObject;
    friend class Scenes;

    // A class that does not override one of these drops out of that list on the first call.
    virtual void OnUpdate() { _hasUpdate = false; }
    virtual void OnLateUpdate() { _hasLateUpdate = false; }

    void Create();
    void RefreshRunning();
    void TearDown();

    SceneObject* _object = nullptr;
    int _firstUpdateIndex = -1;
    int _updateIndex = -1;
    int _lateUpdateIndex = -1;
    bool _isEnabled = true;
    bool _isCreated = false;
    bool _isRunning = false;
    bool _hadFirstUpdate = false;
    bool _hasUpdate = true;
    bool _hasLateUpdate = true;
};

}  // namespace Corvane::Engine
