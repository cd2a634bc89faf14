#pragma once

#include "entity_model/entities.h"

namespace Corvane {

/// Counted from 1.
inline int CurrentRoomNumber(const GameEntity& stageInfo) { return stageInfo.roomsCompleted().value + 1; }

/// The room has no wave left, so its exit is open.
inline bool AreWavesDone(const GameContext& game) {
    const GameEntity* stage = game.stageInfoEntity();
    return stage && stage->hasWavesCompleted() && stage->hasWavesToComplete() &&
           stage->wavesCompleted().value == stage->wavesToComplete().value;
}

/// The wave that is being played, finished or not. Null until the first room of a run stands.
inline GameEntity* CurrentWave(const GameContext& game) {
    const GameEntity* stage = game.stageInfoEntity();
    return stage && stage->hasCurrentWave() ? stage->currentWave().value.get() : nullptr;
}

}  // namespace Corvane
