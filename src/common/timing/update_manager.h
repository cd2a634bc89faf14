#pragma once

#include <vector>

#include "common/names.h"
#include "engine/scene/installers.h"

namespace Corvane::Common {

/// Wants a call in every frame. The class behind it is an Object, and its subscriptions end with it.
class IUpdateable {
public:
    virtual ~IUpdateable() = default;
    virtual void UpdateCallback() = 0;
};

/// Subscribers in the order they came. A change made during a walk counts from the next one.
class UpdateListeners {
public:
    void Add(IUpdateable& listener) { _listeners.emplace_back(&listener); }
    void Remove(IUpdateable& listener);
    void UpdateAll();

private:
    std::vector<Ref<IUpdateable>> _listeners;
    std::vector<Ref<IUpdateable>> _walk;
};

/// Hands each frame on to its subscribers.
class UpdateManager : public Behaviour {
public:
    void Subscribe(IUpdateable& listener) { _listeners.Add(listener); }
    void UnSubscribe(IUpdateable& listener) { _listeners.Remove(listener); }

private:
    void OnUpdate() override { _listeners.UpdateAll(); }

    UpdateListeners _listeners;
};

/// Binds the scene's UpdateManager.
class UpdateManagerInstaller : public SceneInstaller {
public:
    Ref<UpdateManager> updateManager;

    void Fields(FieldList& fields) override;
    void InstallBindings(Container& container) override;
};

}  // namespace Corvane::Common
