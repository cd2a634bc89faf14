/*
 * Boots the whole game on a test host with altered content and hands tests a driver once the first
 * room stands. Boot resolves the "+" patches, then builds the app; Boot and Reboot both end in
 * AwaitRoom, which makes a fresh driver.
 */
#include "game_support/game_test.h"

#include <nlohmann/json.hpp>

#include "app/register_types.h"
#include "engine/core/files.h"
#include "game_core/state/game_state.h"

namespace Corvane::Testing {
namespace {

std::string Patched(const std::string& fileName, const std::string& patch) {
    for (const auto& file : std::filesystem::recursive_directory_iterator(DefaultContentFolder())) {
        if (file.path().filename() != fileName) continue;
        Json json = Json::parse(Files::Read(file));
        json.merge_patch(Json::parse(patch));
        return json.dump();
    }
    // A misspelt patch name fails here instead of being ignored.
    throw std::logic_error("The content has no " + fileName);
}

}  // namespace

void GameTest::Boot(ContentFiles files, TestHostOptions host, double frameTime) {
    // Loops over a copy, since the body erases and adds keys. If "X.json" is given beside
    // "+X.json", the patched content file replaces it.
    for (const auto& [name, text] : ContentFiles(files)) {
        if (!name.starts_with('+')) continue;
        files.erase(name);
        files[name.substr(1)] = Patched(name.substr(1), text);
    }
    _frameTime = frameTime;
    _app.emplace(
        TestAppOptions{std::move(files), RegisterGameTypes, {DefaultContentFolder()}, std::move(host), frameTime});
    AwaitRoom();
}

void GameTest::Reboot() {
    _app->Reboot();
    AwaitRoom();
}

void GameTest::EnterGameplay() {
    ChangeGameState(game(), GameState::Gameplay);
    Tick();
}

GameEntity& GameTest::Existing(GameEntity* entity) {
    if (!entity) throw std::logic_error("There is no such entity");
    return *entity;
}

void GameTest::AwaitRoom() {
    _driver.emplace(_app->host(), _app->application(), _frameTime);
    _driver->AwaitRoom();
}

}  // namespace Corvane::Testing
