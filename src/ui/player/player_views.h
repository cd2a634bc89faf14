#pragma once

#include "common/sound/sound_player.h"
#include "game_core/views/view_binding.h"

namespace Corvane {

namespace Engine {
class MeshRenderer;
}

/// Has the virtual camera of its object follow the player's view.
class CameraFollowPlayer : public Behaviour, public IViewListener {
public:
    void Inject(Container& container) override;
    void OnView(GameEntity* entity, SceneObject* view) override;

private:
    void OnCreate() override;

    Contexts* _contexts = nullptr;
};

/// Shows the body of the armour that its entity wears.
class EquippedArmorModelListener : public Behaviour, public IEventListener, public IEquippedArmorListener {
public:
    void RegisterEventListeners(GameEntity* entity) override;
    void UnregisterEventListeners(GameEntity* entity) override { entity->RemoveEquippedArmorListener(this); }
    void OnEquippedArmor(GameEntity* entity, GameEntity* value) override;

private:
    void OnCreate() override;

    Ref<MeshRenderer> _renderer;
};

/// Shows an object while its entity dashes.
class DashingListenerEnableSceneObject : public Behaviour,
                                         public IEventListener,
                                         public IIsDashingListener,
                                         public IIsDashingRemovedListener {
public:
    Ref<SceneObject> sceneObject;

    void Fields(FieldList& fields) override;

    void RegisterEventListeners(GameEntity* entity) override;
    void UnregisterEventListeners(GameEntity* entity) override;
    void OnIsDashing(GameEntity* /*entity*/) override { sceneObject->setActive(true); }
    void OnIsDashingRemoved(GameEntity* /*entity*/) override { sceneObject->setActive(false); }
};

/// Plays a sound whenever its object comes up.
class PlaySoundOnEnable : public Behaviour {
public:
    AudioClip* clip = nullptr;

    void Fields(FieldList& fields) override;
    void Inject(Container& container) override;

private:
    void OnEnable() override { _soundPlayer->PlayClip(clip, true); }

    Ref<SoundPlayer> _soundPlayer;
};

/// Burns away the models below it when its entity is killed, and brings them back when that is revived. It is for the
/// player, who keeps its view and so leaves no wreck.
class DissolveOnKilled : public Behaviour,
                         public IEventListener,
                         public IKilledListener,
                         public IKilledRemovedListener {
public:
    float delay = 0;
    float duration = 0;
    /// Shown only while the entity lives, and only while it is killed.
    Ref<SceneObject> aliveObject;
    Ref<SceneObject> killedObject;

    void Fields(FieldList& fields) override;

    void RegisterEventListeners(GameEntity* entity) override;
    void UnregisterEventListeners(GameEntity* entity) override;
    void OnKilled(GameEntity* entity) override;
    void OnKilledRemoved(GameEntity* entity) override;

private:
    void ShowAsKilled(bool isKilled);
    void SetDissolved(float amount);

    Tween _dissolve;
};

}  // namespace Corvane
