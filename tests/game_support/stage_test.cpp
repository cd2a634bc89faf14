/*
 * Drives whole stages whose rooms and waves a test spells out as JSON. BootStage writes them into
 * the level content and boots; WinStage then alternates ClearRoom and LeaveRoom until the stage's
 * level changes. Waiting goes through Await, which throws after 60 seconds, so a stage that gets
 * stuck ends the test rather than looping on.
 */
#include "game_support/stage_test.h"

#include <fmt/format.h>

#include "gameplay/stages/stage_info.h"

namespace Corvane::Testing {

std::string StageTest::WaveOf(int count) {
    return fmt::format(R"({{"enemies": [{{"enemy": "Dummy", "guarantedCount": {}}}]}})", count);
}

void StageTest::BootStage(const Rooms& rooms, ContentFiles files, TestHostOptions host) {
    std::vector<std::string> roomTexts;
    // A room with waves A and B becomes {"waves": [A,B]}. The "+" patches below replace arrays
    // whole, so the game's own levels and maps drop out entirely.
    for (const auto& waves : rooms) roomTexts.push_back(fmt::format(R"({{"waves": [{}]}})", fmt::join(waves, ",")));
    files.merge(ContentFiles{
        {"+Levels.json", fmt::format(R"({{"levels": [{{"rooms": [{}]}}]}})", fmt::join(roomTexts, ","))},
        {"Dummy.json", R"({"base": "Plinker", "aggroDistance": 0, "dropTable": {"type": "DropTable"}})"},
        {"+EnemiesConfig.json", R"({"ufoCount": 2, "enemySpawnDelay": 1, "forceAggroWhenNoEnemyHasTarget": false,
                                    "enemyAttackCooldownAfterSpawn": 1000})"},
        {"+MapConfig.json", R"({"maps": [{"type": "MapScene", "sceneName": "TestRoom"}]})"},
        {"TestRoom.json", R"({"base": "Room", "behaviours": {"RoomGrid": {"rows": [
            "....X....",
            ".........",
            "eee......",
            "eee......",
            "......OO.",
            "......OO.",
            ".........",
            "....P....",
            "........."]}}})"},
    });
    Boot(std::move(files), std::move(host));
    player().setAttackCommand(false);
}

void StageTest::Await(const std::function<bool()>& condition) {
    if (!app().RunUntil(condition, 60)) throw std::runtime_error("The awaited moment never came");
}

void StageTest::AwaitEnemies(int count) {
    Await([count] { return CountOf(GameMatcher::Enemy) == count; });
}

void StageTest::KillEnemies() {
    // Only marks the enemies; they are dealt with once frames run.
    for (GameEntity* enemy : game().GetGroup(GameMatcher::Enemy)) enemy->setKilled(true);
}

void StageTest::PlacePlayer(const Vector3& position) {
    player().ReplacePosition(position);
    player().setWasForceMoved(true);
}

void StageTest::ClearRoom() {
    // The killing is part of the condition, so enemies of later waves are marked too as they
    // appear.
    Await([] {
        KillEnemies();
        return AreWavesDone(game());
    });
}

void StageTest::LeaveRoom() {
    // The reference turns false when its entity is destroyed. Waiting for that as well as for a
    // current wave keeps the old room's wave from passing for the next one.
    const EntityRef lastWave = CurrentWave(game());
    PlacePlayer(game().mapExitEntity()->position().value);
    Await([&] { return !lastWave && CurrentWave(game()); });
}

void StageTest::WinStage() {
    const int level = stage().level().value;
    while (stage().level().value == level) {
        ClearRoom();
        LeaveRoom();
    }
}

}  // namespace Corvane::Testing
