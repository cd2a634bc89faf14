#include "game_core/map/room_watch.h"

#include "engine/core/time.h"
#include "engine/scene/scenes.h"

namespace Corvane {

bool RoomWatch::Update(const GameContext& game) {
    const bool wasStanding = std::exchange(_isStanding, false);
    if (!game.hasLoadedMapName() || game.hasLoadingMapName() || !Scenes::IsLoaded(game.loadedMapName().value)) {
        _roomCreationIndex = -1;
        return false;
    }
    const int room = game.loadedMapNameEntity()->creationIndex();
    if (room != _roomCreationIndex) {
        _roomCreationIndex = room;
        _publishedAt = Time::time();
    }
    _isStanding = IsPlayerPlaced(game);
    return _isStanding && !wasStanding;
}

// The player is put at the spawn point by the first tick after the room is published, which is always a tick of a
// later frame than the one in which the room was first seen here; each tick stamps the snapshot with its frame's time.
bool RoomWatch::IsPlayerPlaced(const GameContext& game) const {
    const GameEntity* player = game.playerEntity();
    return player && player->hasPositionSnapshot() && player->positionSnapshot().current.time > _publishedAt;
}

}  // namespace Corvane
