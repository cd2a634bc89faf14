/*
 * Condenses the running game into one line of JSON, with a hash that lets two runs be compared
 * without listing their entities. Report reads the contexts, the scene and the render statistics,
 * and takes from the tally what those do not hold. Nothing here changes the game.
 */
#include "playtest/report.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <bit>

#include "app/game_controller.h"
#include "engine/injection/container.h"
#include "engine/render/graphics.h"
#include "engine/scene/scenes.h"

namespace Corvane::Playtest {
namespace {

Json PlayerReport(const GameEntity* player) {
    // Becomes a JSON null, which tells a missing player from one with zero values.
    if (!player) return nullptr;
    const Vector3 position = player->hasPosition() ? player->position().value : Vector3();
    return {{"level", player->level().value},
            {"experience", player->experience().value},
            {"coins", player->coins().value},
            {"health", player->hasHealth() ? player->health().value : 0},
            {"maxHealth", player->hasMaxHealth() ? player->maxHealth().value : 0},
            {"position", {position.x, position.y, position.z}},
            {"items", player->equipment().items.size()}};
}

}  // namespace

std::uint64_t StateHash(Contexts& contexts) {
    std::uint64_t hash = 0xCBF29CE484222325u;
    // Multiplying after each xor makes the order count, so the same entities visited in another
    // order give another hash. The bit cast takes 32-bit values exactly: the smallest drift in a
    // float shows, and 0.0 differs from -0.0.
    const auto add = [&hash](auto value) { hash = (hash ^ std::bit_cast<std::uint32_t>(value)) * 0x100000001B3u; };
    for (const GameEntity* entity : contexts.game.GetGroup(GameMatcher::Id)) {
        add(entity->id().value);
        if (entity->hasPosition()) {
            for (int axis = 0; axis < 3; ++axis) add(entity->position().value[axis]);
        }
        if (entity->hasHealth()) add(entity->health().value);
    }
    return hash;
}

std::string Report(Contexts& contexts, const Tally& tally) {
    GameContext& game = contexts.game;
    // The stage info must exist by now; Script::PrintReport waits for it.
    const GameEntity& stage = *game.stageInfoEntity();
    // The hash goes out as sixteen hex digits because many JSON readers round large whole numbers.
    const Json report{
        {"ticks", Scenes::container().Resolve<GameController>().ticks()},
        {"gameState", NameOf(game.gameState().current)},
        {"stageState", NameOf(stage.stageState().value)},
        {"stageLevel", stage.level().value},
        {"roomsCompleted", stage.roomsCompleted().value},
        {"wavesCompleted", stage.hasWavesCompleted() ? stage.wavesCompleted().value : 0},
        {"deaths", tally.deaths},
        {"player", PlayerReport(game.playerEntity())},
        {"enemies", game.GetGroup(GameMatcher::AllOf(GameMatcher::Enemy).NoneOf(GameMatcher::Killed)).count()},
        {"entities", game.count()},
        {"activeObjects", Scenes::CountActiveObjects()},
        {"errors", tally.errors},
        {"drawCalls", Graphics::statistics().drawCalls},
        {"triangles", Graphics::statistics().triangles},
        {"stateHash", fmt::format("{:016x}", StateHash(contexts))}};
    // Without an indent, dump puts no line breaks in, so each report stays on one line.
    return report.dump();
}

}  // namespace Corvane::Playtest
