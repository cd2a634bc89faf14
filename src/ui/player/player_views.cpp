/*
 * Lets scene objects react to entity state: the camera's target, the armour mesh, a dash object, a
 * sound and the look of a killed entity. The three classes that are handed an entity add
 * themselves as its listeners and take themselves off again when unregistered, so both steps must
 * name the same events. CameraFollowPlayer instead finds the player through the contexts, so
 * Inject has to run before OnCreate.
 */
#include "ui/player/player_views.h"

#include "common/logging/cvn_logger.h"
#include "engine/audio/audio_clip.h"
#include "engine/camera/virtual_camera.h"
#include "engine/render/renderer.h"
#include "engine/tween/tweens.h"
#include "game_core/camera/camera_follow.h"
#include "gameplay/items/armor.h"

namespace Corvane {

void CameraFollowPlayer::Inject(Container& container) { container.Fill(_contexts); }

void CameraFollowPlayer::OnCreate() {
    GameEntity* player = _contexts->game.playerEntity();
    player->AddViewListener(this);
    // A view that the player already has is handed on here, so the camera gets its target whether
    // the view comes before or after this object.
    if (player->hasView()) OnView(player, player->view().view.get());
}

void CameraFollowPlayer::OnView(GameEntity* /*entity*/, SceneObject* view) {
    object().Get<VirtualCamera>().followTarget = &view->GetInChildren<CameraFollowPoint>().transform();
}

void EquippedArmorModelListener::OnCreate() {
    _renderer = object().Find<MeshRenderer>();
    if (!_renderer) CvnLogger::Log("Skinned mesh renderer is null!");
}

void EquippedArmorModelListener::RegisterEventListeners(GameEntity* entity) {
    entity->AddEquippedArmorListener(this);
    if (entity->hasEquippedArmor()) OnEquippedArmor(entity, entity->equippedArmor().value.get());
}

void EquippedArmorModelListener::OnEquippedArmor(GameEntity* /*entity*/, GameEntity* value) {
    // Without a renderer, which OnCreate has logged, a change of armour is passed over.
    if (_renderer) _renderer->model = value->armor().value->mesh;
}

void DashingListenerEnableSceneObject::Fields(FieldList& fields) { fields.Require("sceneObject", sceneObject); }

void DashingListenerEnableSceneObject::RegisterEventListeners(GameEntity* entity) {
    entity->AddIsDashingListener(this);
    entity->AddIsDashingRemovedListener(this);
}

void DashingListenerEnableSceneObject::UnregisterEventListeners(GameEntity* entity) {
    entity->RemoveIsDashingListener(this);
    entity->RemoveIsDashingRemovedListener(this);
}

void PlaySoundOnEnable::Fields(FieldList& fields) { fields.Require("clip", clip); }

void PlaySoundOnEnable::Inject(Container& container) { _soundPlayer = &container.Resolve<SoundPlayer>("Ingame"); }

void DissolveOnKilled::Fields(FieldList& fields) {
    fields.Add("delay", delay)
        .Add("duration", duration)
        .Require("aliveObject", aliveObject)
        .Require("killedObject", killedObject);
}

void DissolveOnKilled::RegisterEventListeners(GameEntity* entity) {
    entity->AddKilledListener(this);
    entity->AddKilledRemovedListener(this);
}

void DissolveOnKilled::UnregisterEventListeners(GameEntity* entity) {
    entity->RemoveKilledListener(this);
    entity->RemoveKilledRemovedListener(this);
}

void DissolveOnKilled::OnKilled(GameEntity* /*entity*/) {
    // This also stops a dissolve still running from an earlier kill, before its tween is replaced
    // below.
    ShowAsKilled(true);
    // The amount rises evenly: with a duration of 2 it is 0.5 one second after the delay ends.
    // Unscaled time keeps that pace while the game is slowed.
    _dissolve = Tweens::Value(*this, 0.0f, 1.0f, duration, [this](float amount) { SetDissolved(amount); })
                    .WithDelay(delay)
                    .WithEase(Ease::Linear)
                    .Unscaled();
}

void DissolveOnKilled::OnKilledRemoved(GameEntity* /*entity*/) {
    // The tween must be stopped before the reset to 0, or its next step would write a burnt amount
    // again.
    ShowAsKilled(false);
    SetDissolved(0);
}

void DissolveOnKilled::ShowAsKilled(bool isKilled) {
    _dissolve.Kill();
    aliveObject->setActive(!isKilled);
    killedObject->setActive(isKilled);
}

// The renderers are looked up each time, as the weapon's come and go.
void DissolveOnKilled::SetDissolved(float amount) {
    object().ForEachInChildren<MeshRenderer>(
        [amount](MeshRenderer& piece) { piece.material().SetFloat(MaterialProperty::dissolveAmount, amount); });
}

}  // namespace Corvane
