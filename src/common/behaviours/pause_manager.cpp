/*
 * Stops time with a scale of 0 and later puts back the scale saved when the pause began.
 */
#include "common/behaviours/pause_manager.h"

#include "engine/core/time.h"

namespace Corvane::Common {

void PauseManager::SetPause(bool isPaused) {
    // A second SetPause(true) must end here, or it would save the paused scale of 0 as the one to
    // return to.
    if (isPaused == _isPaused) return;
    if (isPaused) _prevTimeScale = Time::timeScale();
    Time::setTimeScale(isPaused ? 0 : _prevTimeScale);
    _isPaused = isPaused;
    statusChanged.Invoke(isPaused);
}

void PauseManager::OnDestroy() {
    Manager::OnDestroy();
    if (!hasInstance()) SetPause(false);
}

}  // namespace Corvane::Common
