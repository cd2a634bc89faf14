#include "game_core/time/slowmotion.h"

#include "common/behaviours/pause_manager.h"
#include "engine/core/time.h"
#include "game_core/state/game_state.h"

namespace Corvane {

void SlowmotionConfig::Fields(FieldList& fields) {
    fields.Add("isEnabled", isEnabled)
        .Add("isInversed", isInversed, "Slow while the player acts, fast while idle")
        .Add("minTimeScale", minTimeScale)
        .Add("maxTimeScale", maxTimeScale)
        .Add("timeScaleFadeDownTime", timeScaleFadeDownTime, "In real seconds")
        .Require("timeScaleFadeDownCurve", timeScaleFadeDownCurve)
        .Add("timeScaleFadeUpTime", timeScaleFadeUpTime, "In real seconds")
        .Require("timeScaleFadeUpCurve", timeScaleFadeUpCurve);
}

// A clock that runs backwards undoes the world, and a much faster one makes frames so long that what moves in fixed
// steps is stepped thousands of times through each. At a fast scale of 0 the clock would stand still for good, since
// every screen but the run wants it fast.
void SlowmotionConfig::Validate(const ContentNode& node) const {
    node.Require(maxTimeScale > 0 && maxTimeScale <= 10, "maxTimeScale", "must be above 0, up to 10");
    node.Require(minTimeScale >= 0 && minTimeScale <= 10, "minTimeScale", "must be from 0 to 10");
}

SlowmotionSystem::SlowmotionSystem(Contexts& contexts)
    : _contexts(contexts), _initMaximumDeltaTime(Time::maximumDeltaTime()) {}

void SlowmotionSystem::Execute() {
    if (PauseManager::isPaused() || !_config->isEnabled) return;
    const float target = IsFastWanted() != _config->isInversed ? 1 : 0;
    float& level = _lastTimeScaleNormalized;
    if (level == target) return;

    const bool isRising = level < target;
    const float fadeTime = isRising ? _config->timeScaleFadeUpTime : _config->timeScaleFadeDownTime;
    level = fadeTime > 0 ? MoveTowards(level, target, Time::unscaledDeltaTime() / fadeTime) : target;

    const float share =
        isRising ? _config->timeScaleFadeUpCurve.Evaluate(level) : _config->timeScaleFadeDownCurve.Evaluate(1 - level);
    const float scale = Lerp(_config->minTimeScale, _config->maxTimeScale, share);
    Time::setTimeScale(scale);
    Time::setMaximumDeltaTime(scale * _initMaximumDeltaTime);
}

bool SlowmotionSystem::IsFastWanted() const {
    const GameContext& game = _contexts.game;
    const InputContext& input = _contexts.input;
    return !IsInGameplay(game) || (game.playerEntity() && game.playerEntity()->isIsDashing()) ||
           (game.hasIsGameplayInputActive() && game.isGameplayInputActive().value) ||
           (input.hasAttackInput() && input.attackInput().value);
}

}  // namespace Corvane
