/*
 * Registers the developer console's commands and carries them out. Inject fills the pointers that
 * the commands work through, and OnFirstUpdate binds each name to a member function of this
 * object. Some commands write to configuration objects or the device directly, while others change
 * the player's components or create a request entity for the game's systems. ResetGame spans two
 * calls, as OnDestroy finishes its work.
 */
#include "app/console_commands.h"

#include "common/logging/cvn_logger.h"
#include "common/storage/storage_service.h"
#include "engine/console/console.h"
#include "engine/host/device.h"
#include "engine/scene/scenes.h"
#include "game_core/time/quality.h"
#include "game_core/time/slowmotion.h"
#include "gameplay/chests/chest.h"
#include "gameplay/player/input_config.h"
#include "ui/controls/attack_button.h"

namespace Corvane {

void ConsoleCommands::Inject(Container& container) {
    container.Fill(_storageService, _contexts, _chestsConfig, _inputConfig, _slowmotionConfig);
}

void ConsoleCommands::OnFirstUpdate() {
    using Self = ConsoleCommands;
    Console::Register("ResetGame", *this, &Self::ResetGame);
    Console::Register("SetMaxTimeScale", *this, &Self::SetMaxTimeScale, {"value"});
    Console::Register("SetJoystickVisible", *this, &Self::SetJoystickVisible, {"value"});
    Console::Register("EnableMovingJoystick", *this, &Self::EnableMovingJoystick, {"value"});
    Console::Register("EnableJoystickInStartPosition", *this, &Self::EnableJoystickInStartPosition, {"value"});
    Console::Register("GetAllItems", *this, &Self::GetAllItems);
    Console::Register("SetUseButtonToAttack", *this, &Self::SetUseButtonToAttack, {"value"});
    Console::Register("AddCoins", *this, &Self::AddCoins, {"value"});
    Console::Register("Suicide", *this, &Self::Suicide);
    Console::Register("MovePlayer", *this, &Self::MovePlayer, {"x", "y"});
    Console::Register("EnableFrameRateOverlay", *this, &Self::EnableFrameRateOverlay, {"enable"});
    Console::Register("SetQualityLevel", *this, &Self::SetQualityLevel, {"level"});
    Console::Register("SetTargetFramerate", *this, &Self::SetTargetFramerate, {"value"});
}

void ConsoleCommands::ResetGame() {
    // Set before quitting, because OnDestroy reads it to decide on the second clearing.
    _isResetting = true;
    _storageService->Clear();
    Device::Quit();
}

// Quitting has saved once more by now.
void ConsoleCommands::OnDestroy() {
    if (_isResetting) _storageService->Clear();
}

void ConsoleCommands::SetMaxTimeScale(float value) { _slowmotionConfig->maxTimeScale = value; }

void ConsoleCommands::SetJoystickVisible(bool value) { _inputConfig->joystickVisible = value; }

void ConsoleCommands::EnableMovingJoystick(bool value) { _inputConfig->movingJoystick = value; }

void ConsoleCommands::EnableJoystickInStartPosition(bool value) { _inputConfig->keepJoystickInStartPosition = value; }

void ConsoleCommands::GetAllItems() {
    GameEntity* player = _contexts->game.playerEntity();
    for (GameEntity* item : _chestsConfig->defaultChest->GetAllItems(*_contexts)) {
        item->ReplaceOwnerEntityId(player->id().value);
        item->ReplaceLevel(1);
        player->equipment().items.emplace_back(item);
    }
    // The loop adds to the item list in place, so the change is announced by hand, once for all
    // items.
    player->NotifyEquipmentChanged();
}

void ConsoleCommands::SetUseButtonToAttack(bool value) {
    _inputConfig->useButtonToAttack = value;
    // Inactive objects are included, since the buttons may be hidden at the moment. Where the
    // scene has none, the setting is kept but the player is left as it was.
    const SceneObject* buttons = Scenes::FindByName("SkillButtons", Inactive::Include);
    if (!buttons) return;
    buttons->GetInChildren<AttackButton>().object().setActive(value);
    _contexts->game.playerEntity()->setAttackCommand(!value);
    _contexts->game.playerEntity()->setNeedsTargetDefenderInRangeToAttack(!value);
}

void ConsoleCommands::AddCoins(int value) { _contexts->game.CreateEntity()->AddAddCoinsRequest(value); }

void ConsoleCommands::Suicide() { _contexts->game.playerEntity()->ReplaceHealth(0); }

void ConsoleCommands::MovePlayer(float x, float y) {
    // Depth goes to 0, whatever it was before.
    _contexts->game.playerEntity()->ReplacePosition({x, y, 0});
    _contexts->game.playerEntity()->setWasForceMoved(true);
}

void ConsoleCommands::EnableFrameRateOverlay(bool enable) {
    // The child is switched and not the root, because this search does not ask for inactive
    // objects and the root has to be found again to switch the overlay back on.
    if (const SceneObject* root = Scenes::FindByName("FrameRate")) root->child(0).setActive(enable);
}

void ConsoleCommands::SetQualityLevel(int level) {
    // Numbers past either end are pulled back into the range, so one above ULTRA ends as ULTRA.
    const auto quality = std::clamp(static_cast<QualityLevel>(level), QualityLevel::FASTEST, QualityLevel::ULTRA);
    CvnLogger::Log(FormatText("Setting quality to level: {0}", NameOf(quality)));
    // Qualified, because the member function of the same name hides the free one.
    Corvane::SetQualityLevel(_contexts->game, quality, QualitySource::DEV_SET);
}

void ConsoleCommands::SetTargetFramerate(int value) { Device::SetTargetFrameRate(value); }

}  // namespace Corvane
