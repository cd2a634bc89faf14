/*
 * Runs the opening of a chest as a round trip through its animation. OpenChest stores the caller's
 * action and fires the trigger; the animation's "Opened" event comes back through
 * ChestAnimationEvents to OnChestOpened, which runs the action and starts the particles. SetActive
 * puts the chest's camera and the main camera in opposite states. OnCreate must have run before
 * any of this, as it finds the animator and the main camera.
 */
#include "ui/chests/ui_chest_renderer.h"

#include "common/sound/sound_player.h"
#include "engine/assets/fields.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scenes.h"

namespace Corvane {

void ChestAnimationEvents::OnAnimationEvent(std::string_view name) {
    if (name == "Opened") Opened();
}

void UIChestRenderer::Fields(FieldList& fields) {
    fields.Require("camera", camera).Require("particles", particles).Require("openSound", openSound);
}

void UIChestRenderer::Inject(Container& container) { _soundPlayer = &container.Resolve<SoundPlayer>("UI"); }

void UIChestRenderer::OnCreate() {
    // Inactive objects are included because the main camera may be switched off, as
    // SetActive(true) leaves it.
    _mainCamera = Scenes::FindByTag(Camera::mainTag, Inactive::Include);
    _animator = &object().GetInChildren<Animator>();
    _chestItemStartPosition = &object().GetInChildren<ChestItemStartPosition>();
    object().GetInChildren<ChestAnimationEvents>().OnOpened.Add(this, &UIChestRenderer::OnChestOpened);
    // Must stay last, since it uses the animator and the main camera found above.
    SetActive(false);
}

void UIChestRenderer::SetActive(bool isActive) {
    _animator->object().setActive(isActive);
    camera->object().setActive(isActive);
    _mainCamera->setActive(!isActive);
    if (!isActive) CloseChest();
}

void UIChestRenderer::OpenChest(std::function<void()> action) {
    // Stored before the trigger, so that the action is in place whenever the event arrives. It
    // replaces that of an earlier opening.
    _onOpenedAction = std::move(action);
    _animator->SetTrigger("Open");
    _soundPlayer->PlayClip(openSound, true);
}

void UIChestRenderer::CloseChest() {
    _animator->SetTrigger("Close");
    particles->object().setActive(false);
}

Vector3 UIChestRenderer::GetItemStartScreenPosition(const Camera& uiCamera) const {
    // The viewport links the two cameras: a point at the middle of the chest camera's view lands
    // at the middle of uiCamera's view, wherever the cameras stand.
    return uiCamera.ViewportToWorld(camera->WorldToViewport(_chestItemStartPosition->transform().position()));
}

void UIChestRenderer::OnChestOpened() {
    if (_onOpenedAction) _onOpenedAction();
    // CloseChest leaves the particle object inactive, so it is switched on before it plays.
    particles->object().setActive(true);
    particles->Play();
}

void UIChestRendererInstaller::InstallBindings(Container& container) {
    container.Bind<UIChestRenderer>().ToInstance(object().Get<UIChestRenderer>());
}

}  // namespace Corvane
