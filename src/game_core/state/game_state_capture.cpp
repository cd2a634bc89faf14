/*
 * Turns each capture request into a fresh snapshot of the game context's entities, stored back in
 * that context.
 */
#include "game_core/state/game_state_capture.h"

#include "common/utilities/text_format.h"
#include "engine/core/log.h"

namespace Corvane {
namespace {

EntityInfo Capture(const GameEntity& entity, std::span<const ComponentType> types) {
    EntityInfo info;
    for (int index = 0; index < std::ssize(types); ++index) {
        // The index serves both as component id and as position in the type list. Presence is
        // tested before the component is fetched.
        if (!entity.HasComponent(index) || !types[index].isSerializable()) continue;
        info.components.push_back({index, ComponentCopy(types[index], entity.GetComponent(index))});
    }
    return info;
}

}  // namespace

void GameStateCaptureSystem::Execute(std::span<InputEntity* const> requests) {
    GameContext& game = _contexts.game;
    for (InputEntity* request : requests) {
        request->Destroy();
        const auto snapshot = std::make_shared<GameStateSnapshot>();
        for (const GameEntity* entity : game.GetEntities()) {
            // An entity without serializable components still adds an empty entry, so the logged
            // count covers all entities.
            snapshot->gameEntities.push_back(Capture(*entity, game.contextInfo().componentTypes));
        }
        game.ReplaceCapturedGameState(snapshot);
        Log::Info(FormatText("Game entities count: {0}", snapshot->gameEntities.size()));
    }
}

}  // namespace Corvane
