#pragma once

#include "common/behaviours/manager.h"
#include "common/events/better_event.h"

namespace Corvane::Common {

/// Pauses the game by its time scale. The pause is one flag, not a count: the first SetPause(false) ends it.
/// The one in the core scene ends the pause with the run.
class PauseManager : public Manager<PauseManager> {
public:
    static void SetPause(bool isPaused);
    static bool isPaused() { return _isPaused; }

    static inline BetterEvent<bool> statusChanged;

protected:
    void OnDestroy() override;

private:
    static inline float _prevTimeScale = 1;
    static inline bool _isPaused = false;
};

}  // namespace Corvane::Common
