/*
 * Checks how component changes reach listeners: when, in what order, with which value, and what
 * happens if listeners or entities change during an event. Tests change entities and then call
 * Tick, which runs the event systems and after them the cleanup systems. Two recorders write into
 * one shared list, so the order across listeners shows as well. Expected lines read as recorder
 * name, entity number and event, such as "a0 health 3".
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <functional>

#include "entity_model/cleanup/cleanup_systems.h"
#include "entity_model/generated/game_event_systems.h"
#include "entity_model/generated/input_event_systems.h"
#include "entity_model/generated/meta_event_systems.h"

namespace Corvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Heard = std::vector<std::string>;

/// Writes down what it hears, then does what a test asks of it.
class Recorder : public Object,
                 public IHealthListener,
                 public ICurrentAimingTimeListener,
                 public ICurrentAimingTimeRemovedListener,
                 public IInterpolatedRotationListener,
                 public IAnyCoinsChangedListener,
                 public IAnyEnemyListener,
                 public IAnyEnemyRemovedListener,
                 public IAnyPressedListener,
                 public IVibrationEnabledListener {
public:
    Recorder(Heard& heard, std::string name) : _heard(heard), _name(std::move(name)) {}

    void OnHealth(GameEntity* entity, float value) override { Note(entity, fmt::format("health {}", value)); }
    void OnCurrentAimingTime(GameEntity* entity, float) override { Note(entity, "aiming"); }
    void OnCurrentAimingTimeRemoved(GameEntity* entity) override { Note(entity, "aimed"); }
    void OnInterpolatedRotation(GameEntity* entity, float) override { Note(entity, "turned"); }
    void OnAnyCoinsChanged(GameEntity* entity, GameEntity* owner, int oldValue, int newValue) override {
        Note(entity, fmt::format("coins of {} {}>{}", owner->creationIndex(), oldValue, newValue));
    }
    void OnAnyEnemy(GameEntity* entity) override { Note(entity, "enemy"); }
    void OnAnyEnemyRemoved(GameEntity* entity) override { Note(entity, "enemy gone"); }
    void OnAnyPressed(InputEntity* entity) override { Note(entity, "pressed"); }
    void OnVibrationEnabled(MetaEntity* entity) override { Note(entity, "vibration"); }

    /// Done once, at the next event.
    std::function<void()> reaction;

private:
    void Note(const Entity* entity, const std::string& what) {
        // Written before the reaction runs, so the event is on record even if the reaction throws
        // or destroys something.
        _heard.push_back(fmt::format("{}{} {}", _name, entity->creationIndex(), what));
        // The reaction is cleared before it is called, so it runs once even when it throws or
        // causes further events.
        if (reaction) std::exchange(reaction, nullptr)();
    }

    Heard& _heard;
    std::string _name;
};

class Events : public testing::Test {
protected:
    Events() {
        tree.Add<GameEventSystems>(contexts);
        tree.Add<GameCleanupSystems>(contexts);
    }

    // If Execute throws, neither the cleanup nor the emptying of the list happens, and the next
    // Tick also returns what was heard before the throw.
    Heard Tick() {
        tree.Execute();
        tree.Cleanup();
        return std::exchange(heard, {});
    }

    Contexts contexts;
    GameContext& game = contexts.game;
    Feature tree;
    Heard heard;
    Recorder a{heard, "a"};
    Recorder b{heard, "b"};
    // The first entities of the context, so they are numbered 0 and 1 in the expected lines.
    // Entities that a test creates itself start at 2.
    GameEntity* first = game.CreateEntity();
    GameEntity* second = game.CreateEntity();
};

TEST_F(Events, AChangeIsReportedOnceWithItsLatestValueInOrderOfRegistration) {
    for (const float value : {1, 2, 3}) first->ReplaceHealth(value);
    second->ReplaceHealth(9);
    // Listeners registered after the change still hear it, as long as they are there before the
    // tick. Registering b twice makes it hear the event twice.
    for (Recorder* listener : {&b, &a, &b}) first->AddHealthListener(listener);
    EXPECT_THAT(Tick(), ElementsAre("b0 health 3", "a0 health 3", "b0 health 3"));

    second->AddHealthListener(&a);
    first->RemoveHealthListener(&b);
    // Replacing a value with an equal one still counts as a change. Only the first b was removed,
    // so a now comes before the other b.
    first->ReplaceHealth(3);
    EXPECT_THAT(Tick(), ElementsAre("a0 health 3", "b0 health 3"));

    // With false, the component stays even when its list becomes empty. The next call takes it
    // off, although the listener is already gone from the list.
    second->RemoveHealthListener(&a, false);
    EXPECT_TRUE(second->hasHealthListener());
    second->RemoveHealthListener(&a);
    EXPECT_FALSE(second->hasHealthListener());
}

TEST_F(Events, TheFinalStateDecidesBetweenAddedAndRemoved) {
    for (GameEntity* entity : {first, second}) {
        entity->AddCurrentAimingTimeListener(&a);
        entity->AddCurrentAimingTimeRemovedListener(&a);
        entity->AddCurrentAimingTime(1);
        entity->RemoveCurrentAimingTime();
    }
    first->AddCurrentAimingTime(2);
    // Removed events run before added ones, so entity 1 comes first. Each entity reports only the
    // state it ended in, however often it changed.
    EXPECT_THAT(Tick(), ElementsAre("a1 aimed", "a0 aiming"));

    first->Destroy();
    EXPECT_THAT(Tick(), IsEmpty());
}

TEST_F(Events, AListenerUnregisteredMidEventStillHearsThatEventWithTheSameValue) {
    first->AddHealthListener(&a);
    first->AddHealthListener(&b);
    a.reaction = [&] {
        // The running event keeps the listeners and the value it started with, so b still hears 1.
        // The two replacements merge into one event with 3 in the next tick, which b no longer
        // hears.
        first->RemoveHealthListener(&b);
        first->ReplaceHealth(2);
        first->ReplaceHealth(3);
    };
    first->AddHealth(1);
    EXPECT_THAT(Tick(), ElementsAre("a0 health 1", "b0 health 1"));
    EXPECT_THAT(Tick(), ElementsAre("a0 health 3"));
}

TEST_F(Events, ListenersAndEntitiesThatDieMidEventAreSkipped) {
    auto mortal = std::make_unique<Recorder>(heard, "mortal");
    for (GameEntity* entity : {first, second}) {
        for (Recorder* listener : {&a, mortal.get(), &b}) entity->AddHealthListener(listener);
        entity->AddHealth(1);
    }
    a.reaction = [&] {
        // Both die while entity 0 is being reported: the listener next in line is passed over, and
        // entity 1 gets no report at all.
        mortal.reset();
        second->Destroy();
    };
    EXPECT_THAT(Tick(), ElementsAre("a0 health 1", "b0 health 1"));

    first->ReplaceHealth(2);
    Tick();
    // The dead listener has been dropped from the list by now, leaving a and b.
    EXPECT_EQ(first->healthListener().value.size(), 2);
}

TEST_F(Events, AThrowingListenerLosesTheRestOfItsEventButNotLaterEvents) {
    first->AddAnyEnemyListener(&a);
    first->AddAnyEnemyListener(&b);
    first->AddHealthListener(&b);
    a.reaction = [] { throw std::runtime_error("failed"); };
    first->setEnemy(true);
    second->setEnemy(true);
    first->AddHealth(1);

    EXPECT_THROW(Tick(), std::runtime_error);
    // Begins with the line left over from the failed tick. The throw cost b its call for entity 0
    // and both listeners their calls for entity 1, but the health event, which comes later in the
    // order, is still delivered.
    EXPECT_THAT(Tick(), ElementsAre("a0 enemy", "b0 health 1"));
}

TEST_F(Events, AnyListenersHearEveryEntityAndNewOnesHearTheNext) {
    game.CreateEntity()->AddAnyEnemyListener(&a);
    game.CreateEntity()->AddAnyEnemyRemovedListener(&a);
    // Registered while entity 0 is being reported, b misses that report but hears the one for
    // entity 1 in the same tick.
    a.reaction = [&] { game.CreateEntity()->AddAnyEnemyListener(&b); };
    first->setEnemy(true);
    second->setEnemy(true);
    EXPECT_THAT(Tick(), ElementsAre("a0 enemy", "a1 enemy", "b1 enemy"));

    second->Destroy();
    // May reuse the destroyed entity's object, yet the removal must still be reported under number
    // 1.
    game.CreateEntity();
    EXPECT_THAT(Tick(), ElementsAre("a1 enemy gone"));
}

TEST_F(Events, AListenersChangeReachesLaterEventsInThisTickAndEarlierOnesInTheNext) {
    first->AddAnyEnemyListener(&a);
    // Enemy events run before health events. A health listener added here is therefore in time for
    // this tick, while the enemy flag set from the health event has to wait for the next.
    a.reaction = [&] { first->AddHealthListener(&b); };
    b.reaction = [&] { second->setEnemy(true); };
    first->AddHealth(5);
    first->setEnemy(true);
    EXPECT_THAT(Tick(), ElementsAre("a0 enemy", "b0 health 5"));
    EXPECT_THAT(Tick(), ElementsAre("a1 enemy"));
}

TEST_F(Events, OneTickEntitiesAreHeardAndThenSwept) {
    first->AddAnyCoinsChangedListener(&a);
    // This command and Destroying are only taken off their entity, so first survives the cleanup.
    // A coins change takes its whole entity with it, as happens to second.
    first->setFinishStageCommand(true);
    first->AddDestroying(true);
    second->AddCoinsChanged(first, 10, 15);
    second->setFinishStageCommand(true);
    for (int i = 0; i < 10; ++i) game.CreateEntity()->AddShockwaveTrigger(0, 0);
    game.CreateEntity()->setDamageDealt(true);
    game.CreateEntity()->AddEquipItemCommand(0, 0);
    game.CreateEntity()->setSpawnWaveRequest(true);
    game.CreateEntity()->AddLevelUpEquipmentItemCommand(0);
    // Created after this tick's coins events were gathered but before its cleanup, so it is swept
    // without being heard.
    a.reaction = [&] { game.CreateEntity()->AddCoinsChanged(first, 15, 20); };

    EXPECT_THAT(Tick(), ElementsAre("a1 coins of 0 10>15"));
    EXPECT_THAT(game.GetEntities(), ElementsAre(first));
    EXPECT_FALSE(first->isFinishStageCommand());
    EXPECT_FALSE(first->hasDestroying());
    EXPECT_THAT(Tick(), IsEmpty());
}

TEST_F(Events, InterpolationInputAndMetaEventsRunOutsideTheGameFeature) {
    Feature others;
    others.Add<InterpolatedRotationEventSystem>(contexts);
    others.Add<InputEventSystems>(contexts);
    others.Add<MetaEventSystems>(contexts);
    first->AddInterpolatedRotationListener(&a);
    first->AddInterpolatedRotation(90);
    contexts.input.CreateEntity()->AddAnyPressedListener(&a);
    contexts.input.SetSlingInput({})->setPressed(true);
    contexts.meta.setVibrationEnabled(true);
    contexts.meta.vibrationEnabledEntity()->AddVibrationEnabledListener(&a);

    // The game feature reports none of these three events, and its cleanup must leave them for the
    // other feature.
    EXPECT_THAT(Tick(), IsEmpty());
    others.Execute();
    // Follows the order in which the systems were added. Input numbers its own entities: the
    // listener sits on 0 and the pressed one is 1.
    EXPECT_THAT(heard, ElementsAre("a0 turned", "a1 pressed", "a0 vibration"));
}

}  // namespace
}  // namespace Corvane
