#pragma once

#include "common/sound/sound_player.h"
#include "entity_model/entities.h"

namespace Corvane {

/// Plays the sound of every orb that is picked.
class PickupsSoundView : public Behaviour, public IPickupPickedListener {
public:
    void Inject(Container& container) override;
    void OnPickupPicked(GameEntity* pickup) override;

protected:
    void OnCreate() override { _contexts->game.CreateEntity()->AddPickupPickedListener(this); }

private:
    Contexts* _contexts = nullptr;
    Ref<SoundPlayer> _soundPlayer;
};

}  // namespace Corvane
