#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "engine/injection/container.h"
#include "entity_model/entities.h"
#include "playtest/driver.h"
#include "support/test_app.h"

namespace Corvane::Testing {

/// The whole game, with its real content, on the test host. An error logged and not taken fails the test.
class GameTest : public testing::Test {
protected:
    /// Boots until the first room stands. A file replaces its namesake in the content. One whose name begins with "+"
    /// is merged into its namesake, field by field: {"+Blaster.json", R"({"baseDamage": 7})"}.
    void Boot(ContentFiles files = {}, TestHostOptions host = {}, double frameTime = 0.02);
    /// Quits, which saves, and boots again on the same data folder.
    void Reboot();
    /// Quits and lets go of the host and its folders.
    void Shutdown() { _app.reset(); }

    TestApp& app() { return *_app; }
    Playtest::Driver& driver() { return *_driver; }

    template <class T>
    static T& Resolve(std::string_view id = {}) {
        return Scenes::container().Resolve<T>(id);
    }
    static Contexts& contexts() { return Resolve<Contexts>(); }
    static GameContext& game() { return contexts().game; }
    static GameEntity& player() { return Existing(game().playerEntity()); }
    static GameEntity& stage() { return Existing(game().stageInfoEntity()); }

    /// At the default frame time, one frame is one tick.
    void Tick(int count = 1) { _app->RunFrames(count); }
    void EnterGameplay();

private:
    static GameEntity& Existing(GameEntity* entity);
    void AwaitRoom();

    double _frameTime = 0;
    std::optional<TestApp> _app;
    std::optional<Playtest::Driver> _driver;
};

}  // namespace Corvane::Testing
