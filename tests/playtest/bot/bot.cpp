/*
 * Plays the game as a loop that looks at its state, sends touches and lets the driver run a frame.
 * Every 0.2 seconds a look deals with any window or screen, and its answer decides whether the
 * fighter may act until the next look. Taps lift the fingers of the fighter and the outfitter
 * first, so no drag or hold runs on under a new screen.
 */
#include "playtest/bot/bot.h"

#include <fmt/core.h>

#include "common/gui/modal_window.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/controls.h"
#include "game_core/state/game_state.h"

namespace Corvane::Playtest {
namespace {

constexpr int tappingFinger = 12;
constexpr double lookInterval = 0.2;

int StageLevel() {
    const GameEntity* stage = Driver::contexts() ? Driver::contexts()->game.stageInfoEntity() : nullptr;
    return stage ? stage->level().value : 0;
}

// A dialog's first button declines.
std::optional<Vector2> DeclinePoint() {
    for (const auto* dialog : Scenes::FindAll<GUI::ModalWindow>()) {
        if (const auto* button = dialog->object().FindInChildren<Button>(Inactive::Skip)) {
            return TouchPointOf(button->object());
        }
    }
    return std::nullopt;
}

}  // namespace

void Bot::Play(int frames) {
    int played = 0;
    // The count is compared before it is raised, so Play(3) runs three frames and stops at the
    // fourth check.
    PlayUntil([&] { return played++ == frames; }, INFINITY);
}

void Bot::Win(int stages, double patienceMinutes) {
    for (int won = 0; won < stages; ++won) {
        const int level = StageLevel();
        // A retry after a defeat keeps the level, so a lost run costs patience but is not taken
        // for a win.
        const auto isNextStageReady = [level] {
            return StageLevel() > level &&
                   Driver::contexts()->game.stageInfoEntity()->stageState().value == StageState::GoingOn;
        };
        if (!PlayUntil(isNextStageReady, patienceMinutes * 60)) {
            throw PlaytestError(fmt::format("stage {} was not won in {} minutes", level, patienceMinutes));
        }
    }
    _driver.RunFrames(2);
}

bool Bot::PlayUntil(const std::function<bool()>& isDone, double seconds) {
    _nextLook = 0;
    bool hasFinished = false;
    // The condition is asked before the time, so one that comes true in the very last frame still
    // counts.
    for (double played = 0; !(hasFinished = isDone()) && played < seconds && !_driver.hasQuit();
         played += _driver.frameTime()) {
        Step();
        _driver.RunFrames();
    }
    _fighter.LetGo();
    _outfitter.LetGo();
    return hasFinished;
}

void Bot::Step() {
    if (StageLevel() == 0) return;
    GameContext& game = Driver::contexts()->game;
    if (Time::realTime() >= _nextLook) {
        _nextLook = Time::realTime() + lookInterval;
        _isFighting = !WorkScreens(game);
    }
    // The main camera is off while a chest is shown.
    if (_isFighting && IsStageGoingOn(game) && game.hasLoadedMapName() && Camera::main()) _fighter.Step(game);
}

bool Bot::WorkScreens(GameContext& game) {
    if (Tap(DeclinePoint())) return true;
    for (const char* name : {"PauseOverlay", "CancelButton", "ChestScreenButton", "RetryButton"}) {
        if (Tap(TouchPointOf(name))) return true;
    }
    const bool wantsToShop = improvesEquipment && Outfitter::HasErrand(game);
    if (const std::optional<Vector2> closePoint = TouchPointOf("CloseEquipmentButton")) {
        if (wantsToShop) {
            _outfitter.Step(game);
        } else {
            Tap(closePoint);
        }
        return true;
    }
    if (IsInGameplay(game)) return false;
    // The answer is true even when the button is not up yet; the bot then waits for the next look
    // instead of fighting.
    Tap(TouchPointOf(wantsToShop ? "EquipmentButton" : "PlayButton"));
    return true;
}

bool Bot::Tap(std::optional<Vector2> point) {
    if (!point) return false;
    _fighter.LetGo();
    _outfitter.LetGo();
    _driver.SendTap(*point, tappingFinger);
    return true;
}

}  // namespace Corvane::Playtest
