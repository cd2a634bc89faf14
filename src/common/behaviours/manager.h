#pragma once

#include "common/logging/cvn_logger.h"
#include "engine/scene/scenes.h"

namespace Corvane::Common {

/// A behaviour of which the loaded scenes hold one. A second one destroys its own object.
template <class T>
class Manager : public Behaviour {
public:
    /// Searches the scenes when none is known; logs an error and returns null when there is none.
    static T* instance() {
        if (!_instance) _instance = Scenes::Find<T>(Inactive::Include);
        if (!_instance) CvnLogger::LogError("Did not find manager of type: " + FullTypeName(typeid(T)));
        return _instance.get();
    }

    /// Never searches.
    static bool hasInstance() { return static_cast<bool>(_instance); }

protected:
    virtual void Initialize() {}

    void OnCreate() override {
        if (instance() == this) {
            Initialize();
        } else {
            object().Destroy();
        }
    }

    void OnDestroy() override {
        if (_instance.get() == this) _instance = nullptr;
    }

    void OnApplicationQuit() override { _instance = nullptr; }

private:
    static inline Ref<T> _instance;
};

/// A Manager whose object stays when its scene is unloaded.
template <class T>
class PersistentManager : public Behaviour {
public:
    static T* instance() {
        if (!_instance) _instance = Scenes::Find<T>(Inactive::Include);
        return _instance.get();
    }

    static bool hasInstance() { return static_cast<bool>(_instance); }

protected:
    virtual void Initialize() {}

    void OnCreate() override {
        if (instance() != this) return object().Destroy();
        Scenes::KeepAcrossScenes(object());
        Initialize();
    }

private:
    static inline Ref<T> _instance;
};

/// Keeps its object when its scene is unloaded. A later one destroys its own object.
class Persistent : public Behaviour {
protected:
    void OnCreate() override;
};

}  // namespace Corvane::Common
