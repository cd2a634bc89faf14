/*
 * Checks how frame time becomes fixed ticks of 0.02 s, and the services that hang on that loop:
 * timers, pooled views, slow motion, quality choice, component prewarming and state capture. Most
 * tests boot a whole game, some with content files that replace settings, then run frames and read
 * entities, the clock or the log. The capture test does without the game and drives its system on
 * bare contexts.
 */
#include <gmock/gmock.h>

#include "app/game_controller.h"
#include "engine/core/time.h"
#include "game_core/state/game_state_capture.h"
#include "game_core/time/quality.h"
#include "game_core/views/view_binding.h"
#include "game_support/game_test.h"

namespace Corvane::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class LoopTest : public GameTest {
protected:
    // Takes the difference of the controller's running tick count around one frame, so ticks spent
    // on booting do not matter.
    std::int64_t TicksInFrame(double seconds) {
        const std::int64_t before = Resolve<GameController>().ticks();
        app().RunFrame(seconds);
        return Resolve<GameController>().ticks() - before;
    }
};

TEST_F(LoopTest, ShortFramesAddUpAndALongOneIsClamped) {
    Boot();
    // Empties the warnings left by the boot, so that the checks below see only those of the
    // measured frames.
    app().log().Take(LogLevel::Warning);
    EXPECT_EQ(TicksInFrame(0.011), 0);
    // The two frames add up to 0.022 s, which pays for one tick of 0.02 s; the first alone was too
    // short.
    EXPECT_EQ(TicksInFrame(0.011), 1);
    EXPECT_EQ(TicksInFrame(0.25), 12);
    EXPECT_THAT(app().log().Take(LogLevel::Warning), IsEmpty());
    // Three seconds would be 150 ticks, but the clamp lets only 12 run and logs a warning.
    EXPECT_EQ(TicksInFrame(3), 12);
    EXPECT_THAT(app().log().Take(LogLevel::Warning), ElementsAre(HasSubstr("Frame took more than max frame time!")));
}

TEST_F(LoopTest, TheFrameAfterLosingFocusIsSkippedAndItsTimeIsLost) {
    Boot();
    app().host().Send(FocusEvent{false});
    EXPECT_EQ(TicksInFrame(5), 0);
    app().host().Send(FocusEvent{true});
    // Had the five seconds been saved up, this frame would run far more than the single tick that
    // its own 0.021 s pays for.
    EXPECT_EQ(TicksInFrame(0.021), 1);
}

TEST_F(LoopTest, TheGameBootsCleanlyAtAnyFrameRate) {
    // One frame time is a twentieth of a tick, the other holds ten ticks, so start-up may rely
    // neither on a tick in each frame nor on a frame between ticks.
    for (const double frameTime : {0.001, 0.2}) {
        Boot({}, {}, frameTime);
        EXPECT_EQ(game().gameState().current, GameState::PreGameplay);
    }
}

TEST_F(LoopTest, TimersAndLivesRunOut) {
    Boot();
    // Held as an EntityRef because the entity is gone by the last check, where the reference
    // itself must read false.
    const EntityRef entity = game().CreateEntity();
    entity->AddTimer(0.05f);
    entity->AddCreationTime(Time::time());
    entity->AddLifeDurationLimit(0.09f);
    // Three ticks make 0.06 s, past the timer's 0.05 s: the value stops at 0 and the component
    // stays for the moment. Two more reach 0.1 s, past the life limit of 0.09 s, which only sets
    // the destroy flag; the entity goes in the tick after that.
    Tick(3);
    EXPECT_EQ(entity->timer().value, 0);
    Tick(2);
    EXPECT_FALSE(entity->hasTimer());
    EXPECT_TRUE(entity->isDestroy());
    Tick();
    EXPECT_FALSE(entity);
}

TEST_F(LoopTest, APooledViewServesOnlyItsLatestEntity) {
    Boot({{"Marker.json", R"({"type": "Template", "behaviours": {"PositionListener": {}}})"}});
    const auto spawn = [&](Vector3 position) {
        GameEntity* entity = game().CreateEntity();
        entity->AddPosition(position);
        entity->AddLoadViewRequest(&AssetLibrary::Get<Template>("Marker"));
        Tick();
        return entity;
    };
    GameEntity* first = spawn({1, 0, 0});
    const Ref<SceneObject> view = first->view().view;
    first->setDestroy(true);
    Tick();
    EXPECT_FALSE(view->isActiveInScene());

    GameEntity* second = spawn({2, 0, 0});
    // The second entity must get the very object that the first gave back, otherwise the checks
    // below would say nothing about reuse.
    ASSERT_EQ(second->view().view.get(), view.get());
    EXPECT_EQ(view->Get<EntityReference>().entityId(), second->id().value);
    // Only the new entity's position may move the view now, so its listener must have been tied
    // anew to the second entity.
    second->ReplacePosition({3, 0, 0});
    Tick();
    EXPECT_EQ(view->transform().position().x, 3);
}

TEST_F(LoopTest, SlowMotionFadesDownWhileIdleAndSwitchesAtOnceWithoutAFadeTime) {
    Boot({{"+SlowmotionConfig.json", R"({"isEnabled": true, "minTimeScale": 0.1, "timeScaleFadeDownTime": 0.4,
        "timeScaleFadeDownCurve": [[0, 1], [1, 0]], "timeScaleFadeUpTime": 0})"}});
    EnterGameplay();
    Tick(9);
    // Half way down the curve the scale is 0.1 + 0.9 * 0.5 = 0.55. Once the fade is over it rests
    // at 0.1, which shrinks the fixed step from 0.02 to 0.002.
    EXPECT_NEAR(Time::timeScale(), 0.55f, 1e-3f);
    Tick(15);
    EXPECT_NEAR(game().fixedDeltaTime().value, 0.002f, 1e-6f);

    // Active input ends the idle time. With a fade-up time of 0 the scale must be back at 1 after
    // a single tick.
    game().ReplaceIsGameplayInputActive(true);
    Tick();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}

TEST_F(LoopTest, TheDeviceDecidesTheQuality) {
    Boot({{"+QualityConfig.json", R"({"androidLevels": [{"level": "HIGH", "minMemory": 4000, "minCpuCount": 4},
        {"level": "LOW", "minMemory": 1000, "gpuModels": ["Slow"]}, {"level": "ULTRA", "minMemory": 8000}]})"}});
    const auto levelOf = [&](int memory, const char* graphics) {
        app().host().editableDeviceInfo().memoryMegabytes = memory;
        app().host().editableDeviceInfo().graphicsDevice = graphics;
        return Resolve<QualityConfig>().GetQualityLevel();
    };
    // 500 MB meets no level's minimum, so the lowest quality is the fallback. With 9000 MB the
    // memory would do for HIGH and ULTRA, yet the graphics device named under LOW decides.
    EXPECT_EQ(levelOf(500, "Any"), QualityLevel::FASTEST);
    EXPECT_EQ(levelOf(4000, "Any"), QualityLevel::HIGH);
    EXPECT_EQ(levelOf(9000, "Slow"), QualityLevel::LOW);
}

TEST_F(LoopTest, PrewarmingSkipsOnlyTheEntriesThatItCannotUse) {
    Boot({{"+PrewarmComponentsConfig.json", R"({"ignoreNamespace": true, "namespaceName": "Corvane",
        "componentsCount": [{"component": "Corvane.Nothing", "count": 1},
        {"component": "Corvane.SlingInputComponent", "count": 1}, {"component": "Corvane.PlayerConfig", "count": 1},
        {"component": "Corvane.Common.Timer", "count": 1}, {"component": "Corvane.CountComponent", "count": 10}]})"}});
    EXPECT_THAT(app().log().TakeErrors(),
                ElementsAre("Can't get type for Corvane.Nothing",
                            "There is no component Corvane.SlingInputComponent in dictionary!",
                            "There is no component Corvane.PlayerConfig in dictionary!",
                            "There is no component Corvane.Common.Timer in dictionary!"));
    // The usable entry comes last in the list, so its ten pooled components show that the four
    // errors before it did not end the loop.
    EXPECT_EQ(game().GetComponentPool(GameComponentsLookup::Count).count(), 10);
}

TEST(GameStateCapture, KeepsThePlainValuesOfEachEntity) {
    Contexts contexts;
    GameStateCaptureSystem capture(contexts);
    GameEntity* robot = contexts.game.CreateEntity();
    robot->AddHealth(7);
    robot->AddView({});
    contexts.input.CreateEntity()->setCaptureGameStateRequest(true);
    static_cast<ExecuteSystem&>(capture).Execute();
    // Changes the live component after the capture. The kept value must remain 7, which holds only
    // if the capture copied it.
    robot->ReplaceHealth(1);

    const std::vector<ComponentInfo>& kept = contexts.game.capturedGameState().value->gameEntities.at(0).components;
    // The view is left out and only the health is kept. The request entity is used up too, so one
    // request gives one capture.
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].component.As<HealthComponent>()->value, 7);
    EXPECT_EQ(contexts.input.count(), 0);
}

}  // namespace
}  // namespace Corvane::Testing
