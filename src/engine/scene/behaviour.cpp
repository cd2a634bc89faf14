/*
 * Moves a behaviour between its states and keeps the scene's update lists in step. Creation,
 * enabling and the object's activity all meet in RefreshRunning, which acts only when their
 * combined result changes.
 */
#include "engine/scene/behaviour.h"

#include "engine/core/log.h"
#include "engine/scene/scenes.h"

namespace Corvane::Engine {

void Behaviour::setEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    RefreshRunning();
}

void Behaviour::RepeatFirstUpdate() {
    _hadFirstUpdate = false;
    if (_isRunning) Scenes::current()._firstUpdates.Add(*this);
}

void Behaviour::Create() {
    if (_isCreated) return;
    Log::Guard([this] { OnCreate(); });
    _isCreated = true;
}

void Behaviour::RefreshRunning() {
    const bool shouldRun = _isCreated && _isEnabled && _object->isActiveInScene();
    if (shouldRun == _isRunning) return;
    // Set before the callbacks, so that one which changes the enabled state is compared with the
    // new value.
    _isRunning = shouldRun;

    Scenes& scenes = Scenes::current();
    if (shouldRun) {
        if (!_hadFirstUpdate) scenes._firstUpdates.Add(*this);
        if (_hasUpdate) scenes._updates.Add(*this);
        if (_hasLateUpdate) scenes._lateUpdates.Add(*this);
        Log::Guard([this] { OnEnable(); });
    } else {
        scenes._firstUpdates.Remove(*this);
        scenes._updates.Remove(*this);
        scenes._lateUpdates.Remove(*this);
        Log::Guard([this] { OnDisable(); });
    }
}

void Behaviour::TearDown() {
    if (!_isCreated) return;
    // Clearing this first makes RefreshRunning stop the behaviour, so OnDisable comes before
    // OnDestroy.
    _isCreated = false;
    RefreshRunning();
    Log::Guard([this] { OnDestroy(); });
}

}  // namespace Corvane::Engine
