/*
 * Drives the two system trees from the frame loop. Inject fills and initialises them, OnUpdate
 * turns elapsed real time into fixed ticks followed by one variable pass, and OnDestroy tears them
 * down. Time left over from a frame stays in the accumulator for the next.
 */
#include "app/game_controller.h"

#include "app/system_trees.h"
#include "common/logging/cvn_logger.h"
#include "engine/core/time.h"
#include "engine/injection/container.h"
#include "game_core/random/game_random.h"

namespace Corvane {

void GameController::Inject(Container& container) {
    container.Fill(_contexts, _variableStepSystems, _fixedStepSystems);
    CvnLogger::Log(FormatText("Init entities count: {0}", _contexts->game.count()));
    ContextsIdExtensions::SubscribeId(*_contexts);
    InitCoreSystems(container);
}

void GameController::InitCoreSystems(Container& container) {
    // Each tree is injected before it is initialised, so its systems can use their dependencies in
    // Initialize.
    _variableStepSystems->IncjectSelfAndChildren(container);
    _variableStepSystems->Initialize();
    _fixedStepSystems->IncjectSelfAndChildren(container);
    _fixedStepSystems->Initialize();
}

void GameController::OnUpdate() {
    const double now = Time::realTime();
    const double frameTime = now - std::exchange(_currentTime, now);
    // The clock was already moved on above, so the skipped frame's time is dropped and not caught
    // up later.
    if (_contexts->game.isIgnoreFixedStepSystemsInNextUpdate()) {
        _contexts->game.setIgnoreFixedStepSystemsInNextUpdate(false);
        return;
    }

    _accumulator += frameTime;
    if (static_cast<float>(frameTime) > maxFrameTime) {
        // Set, not added to: after a stall of 1 s, ticks of 0.02 s run 12 times and leave about
        // 0.01 s.
        _accumulator = maxFrameTime;
        CvnLogger::LogWarning(FormatText("Frame took more than max frame time! frameTime: {0} Max frame time: {1}",
                                         static_cast<float>(frameTime), maxFrameTime));
    }
    while (_accumulator >= Time::fixedDeltaTime()) {
        // Taken off first, so that a tick that throws is not run again and again.
        _accumulator -= Time::fixedDeltaTime();
        TickFixedStepSystems();
    }
    TickVariableStepSystems();
}

void GameController::TickFixedStepSystems() {
    ++_ticks;
    _fixedStepSystems->Execute();
    _fixedStepSystems->Cleanup();
}

void GameController::TickVariableStepSystems() {
    _variableStepSystems->Execute();
    _variableStepSystems->Cleanup();
}

void GameController::OnDestroy() {
    _fixedStepSystems->TearDown();
    _variableStepSystems->TearDown();
    OrbitalRandom::Discard();
}

}  // namespace Corvane
