#pragma once

#include "common/names.h"
#include "engine/injection/container.h"
#include "engine/widgets/ui_rect.h"
#include "entity_model/entities.h"

namespace Corvane {

/// Base of the widgets that show something of the player, who exists before the interface does.
class PlayerDisplay : public Widget {
public:
    void Inject(Container& container) override { container.Fill(_contexts); }

protected:
    GameEntity& player() const { return *EntityRef(_contexts->game.playerEntity()); }

    Contexts* _contexts = nullptr;
};

/// Whether a DamageDealt entity tells of a hit on the player.
inline bool IsHitOnPlayer(const GameContext& game, const GameEntity& damage) {
    const GameEntity* player = game.playerEntity();
    return player && damage.hasTargetDefenderEntityId() && damage.targetDefenderEntityId().value == player->id().value;
}

}  // namespace Corvane
