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
    const GameEntity* stage = game.stageInfoEntity();
    if (room != _roomCreationIndex) {
        _roomCreationIndex = room;
        _publishedAt = Time::time();
        _roomsCompletedBefore = stage && stage->hasRoomsCompleted() ? stage->roomsCompleted().value : 0;
        _lastState = game.gameState().current;
        _isLeft = false;
    }
    _isLeft = _isLeft || IsLeft(game);
    _lastState = game.gameState().current;
    _isStanding = !_isLeft && IsPlayerPlaced(game);
    return _isStanding && !wasStanding;
}

// The player is put at the spawn point by the first tick after the room is published, which is always a tick of a
// later frame than the one in which the room was first seen here; each tick stamps the snapshot with its frame's time.
bool RoomWatch::IsPlayerPlaced(const GameContext& game) const {
    const GameEntity* player = game.playerEntity();
    return player && player->hasPositionSnapshot() && player->positionSnapshot().current.time > _publishedAt;
}

// A room stays loaded for a frame or more after it is left: its scene goes at the start of a later frame, and after
// the last room of a stage not before the lobby's first tick. Counting it done, or going back to the lobby, which
// always loads the first room afresh, leaves it at once.
bool RoomWatch::IsLeft(const GameContext& game) const {
    const GameEntity* stage = game.stageInfoEntity();
    if (stage && stage->hasRoomsCompleted() && stage->roomsCompleted().value != _roomsCompletedBefore) return true;
    return game.gameState().current == GameState::PreGameplay && _lastState != GameState::PreGameplay;
}

}  // namespace Corvane
