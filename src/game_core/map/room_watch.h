#pragma once

#include "entity_model/entities.h"

namespace Corvane {

/// Tells the views whether the world shows the room in play with the player standing in it. It does not from the
/// tick that leaves a room, by its exit or by ending the run played in it, until the tick that puts the player at the
/// next room's spawn point: in those frames the room's door shuts behind the robot, the room goes and the robot stands
/// in the void, or in the new room where it left the old one.
class RoomWatch {
public:
    /// Once a frame, after the frame's ticks. True in the first frame in which a room stands.
    bool Update(const GameContext& game);
    bool isStanding() const { return _isStanding; }

private:
    bool IsPlayerPlaced(const GameContext& game) const;
    bool IsLeft(const GameContext& game) const;

    int _roomCreationIndex = -1;
    float _publishedAt = 0;
    int _roomsCompletedBefore = 0;
    GameState _lastState = GameState::None;
    bool _isLeft = false;
    bool _isStanding = false;
};

}  // namespace Corvane
