#pragma once

#include <functional>

#include "common/events/better_event.h"
#include "engine/animation/animator.h"
#include "engine/scene/installers.h"

namespace Corvane {

namespace Engine {
class AudioClip;
class Camera;
class ParticleSystem;
}  // namespace Engine

namespace Common {
class SoundPlayer;
}

/// Passes on the moment of the chest's animation at which the lid is open.
class ChestAnimationEvents : public Behaviour, public IAnimationEventListener {
public:
    BetterEvent<> OnOpened;

    void Opened() { OnOpened.Invoke(); }
    void OnAnimationEvent(std::string_view name) override;
};

/// The point inside the chest at which the reward comes into view.
class ChestItemStartPosition : public Behaviour {};

/// Shows the chest close up behind the interface. Its camera takes the place of the main camera meanwhile.
class UIChestRenderer : public Behaviour {
public:
    Ref<Camera> camera;
    Ref<ParticleSystem> particles;
    AudioClip* openSound = nullptr;

    void Fields(FieldList& fields) override;
    void Inject(Container& container) override;

    void SetActive(bool isActive);
    /// The action runs when the lid is open.
    void OpenChest(std::function<void()> action);
    void CloseChest();
    /// Where the reward leaves the chest, as a point in the world that the other camera shows at the same place.
    Vector3 GetItemStartScreenPosition(const Camera& uiCamera) const;

protected:
    void OnCreate() override;

private:
    void OnChestOpened();

    Ref<SoundPlayer> _soundPlayer;
    Ref<SceneObject> _mainCamera;
    Ref<Animator> _animator;
    Ref<ChestItemStartPosition> _chestItemStartPosition;
    std::function<void()> _onOpenedAction;
};

/// Binds the UIChestRenderer of its object.
class UIChestRendererInstaller : public SceneInstaller {
public:
    void InstallBindings(Container& container) override;
};

}  // namespace Corvane
