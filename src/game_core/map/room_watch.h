#pragma once

#include "entity_model/entities.h"

namespace Corvane {

/// Tells the views whether the world shows the room in play with the player standing in it. It does not from the
/// frame in which a room's scene goes until the tick that puts the player at the next room's spawn point: in those
/// frames the robot stands in the void, or in the new room where it left the old one.
class RoomWatch {
public:
    /// Once a frame, after the frame's ticks. True in the first frame in which a room stands.
    bool Update(const GameContext& game);
    bool isStanding() const { return _isStanding; }

private:
    bool IsPlayerPlaced(const GameContext& game) const;

    int _roomCreationIndex = -1;
    float _publishedAt = 0;
    bool _isStanding = false;
};

}  // namespace Corvane
