#pragma once

#include "game_core/views/view_binding.h"

namespace Corvane {

namespace Common {
class SoundPlayer;
}

/// Sounds the coming and going of turrets. Those that are cleared away after a run go silently.
class TurretSoundView : public Behaviour, public IAnyTurretListener, public IAnyTurretRemovedListener {
public:
    AudioClip* spawnSound = nullptr;
    AudioClip* deathSound = nullptr;

    void Fields(FieldList& fields) override;
    void Inject(Container& container) override;
    void OnAnyTurret(GameEntity* entity) override;
    void OnAnyTurretRemoved(GameEntity* entity) override;

private:
    void OnCreate() override;

    Contexts* _contexts = nullptr;
    Ref<SoundPlayer> _soundPlayer;
};

}  // namespace Corvane
