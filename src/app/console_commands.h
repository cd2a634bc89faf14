#pragma once

#include "common/names.h"
#include "engine/scene/behaviour.h"

namespace Corvane::Common {
class IStorageService;
}

namespace Corvane {

class ChestsConfig;
class Contexts;
class InputConfig;
class SlowmotionConfig;

/// The game's cheats and switches for the developer console. They change configuration assets in memory only.
class ConsoleCommands : public Behaviour {
public:
    void Inject(Container& container) override;

    /// Forgets all progress and quits.
    void ResetGame();
    void SetMaxTimeScale(float value);
    void SetJoystickVisible(bool value);
    void EnableMovingJoystick(bool value);
    void EnableJoystickInStartPosition(bool value);
    void GetAllItems();
    void SetUseButtonToAttack(bool value);
    void AddCoins(int value);
    void Suicide();
    /// The second coordinate is the height.
    void MovePlayer(float x, float y);
    void EnableFrameRateOverlay(bool enable);
    void SetQualityLevel(int level);
    void SetTargetFramerate(int value);

private:
    void OnFirstUpdate() override;
    void OnDestroy() override;

    IStorageService* _storageService = nullptr;
    Contexts* _contexts = nullptr;
    ChestsConfig* _chestsConfig = nullptr;
    InputConfig* _inputConfig = nullptr;
    SlowmotionConfig* _slowmotionConfig = nullptr;
    bool _isResetting = false;
};

}  // namespace Corvane
