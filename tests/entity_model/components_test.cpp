/*
 * Exercises components through the entities and contexts that hold them: lookup by class, pooling,
 * change reports, unique components, lists of sources and listeners, and the errors thrown on
 * misuse. The fixture subscribes the id index before any entity exists, so entities are numbered
 * from 0 in order of creation, and several tests rely on those numbers. Collectors stand in for
 * the systems that react to changes, and they count changed entities rather than single changes.
 */
#include <gmock/gmock.h>

#include <functional>

#include "engine/ecs/ecs_error.h"
#include "entity_model/entities.h"

namespace Corvane {
namespace {

using testing::ElementsAre;

class Components : public testing::Test {
protected:
    Components() { ContextsIdExtensions::SubscribeId(contexts); }

    Contexts contexts;
    GameContext& game = contexts.game;
};

TEST_F(Components, KeepTheirIndicesAndCanBeFoundByClass) {
    const ContextInfo& info = game.contextInfo();
    // These totals and the indices below are fixed expectations, so adding, removing or reordering
    // components means updating them.
    EXPECT_EQ(game.totalComponents(), 299);
    EXPECT_EQ(contexts.input.totalComponents(), 8);
    EXPECT_EQ(contexts.meta.totalComponents(), 6);

    // Names are matched as they are spelled here, including the one without a namespace and the
    // one starting with "Corvne". PressedComponent belongs to the Input context, so Game answers
    // -1.
    const std::pair<const char*, int> cases[] = {
        {"HealthListenerComponent", 36},        {"Corvane.BeingPulled", 70},      {"Corvane.HealthComponent", 147},
        {"Corvne.LoadedMapNameComponent", 293}, {"Corvane.PressedComponent", -1},
    };
    for (const auto& [fullName, index] : cases) EXPECT_EQ(info.IndexOfComponentType(fullName), index) << fullName;

    const std::type_info* types[] = {&typeid(IdComponent), &typeid(HealthComponent)};
    // Results follow the order of the types asked for, not the order of the indices. A type that a
    // context lacks gives -1 in its place, as Health does for Input.
    EXPECT_THAT(info.IndicesOfComponentTypes(types), ElementsAre(153, 147));
    EXPECT_THAT(contexts.input.contextInfo().IndicesOfComponentTypes(types), ElementsAre(4, -1));
}

TEST_F(Components, ReplacingInstallsAnotherInstanceAndPoolsTheOldOne) {
    ComponentPool& pool = game.GetComponentPool(GameComponentsLookup::CoinsChanged);
    pool.Prewarm(3);
    GameEntity* first = game.CreateEntity();
    first->ReplaceCoinsChanged(first, 10, 15);
    const CoinsChangedComponent& old = first->coinsChanged();
    // The new values are read from the component being replaced, so they must be written to a
    // different instance. The old one returns to the pool with its contents intact, which keeps
    // the reference readable until the instance is handed out again.
    first->ReplaceCoinsChanged(nullptr, old.newValue, old.oldValue);

    EXPECT_EQ(old.owner, first);
    EXPECT_EQ(first->coinsChanged().oldValue, 15);
    EXPECT_EQ(first->coinsChanged().newValue, 10);

    GameEntity* second = game.CreateEntity();
    second->AddCoinsChanged(first, 1, 2);
    // The pool hands out the instance returned last. Of the 3 prewarmed, the first entity takes
    // one, then swaps it for another, and the second entity takes the returned one, leaving 1.
    EXPECT_EQ(&second->coinsChanged(), &old);
    EXPECT_EQ(pool.count(), 1);
}

TEST_F(Components, AFlagReportsOnlyRealChanges) {
    GameEntity* entity = game.CreateEntity();
    entity->setKilled(true);
    Collector<GameEntity> changes(game, {GameMatcher::Killed.AddedOrRemoved(), GameMatcher::Enemy.AddedOrRemoved()});
    // Setting a flag that is set, or clearing one that is not, changes nothing and must not reach
    // the collector.
    entity->setKilled(true);
    entity->setEnemy(false);
    EXPECT_EQ(changes.count(), 0);

    entity->setKilled(false);
    EXPECT_EQ(changes.count(), 1);
    entity->Destroy();
    // Clearing an absent flag does nothing even on a destroyed entity, whereas setting one there
    // throws.
    EXPECT_NO_THROW(entity->setKilled(false));
}

TEST_F(Components, EachMisuseThrowsWithItsMessageAndHint) {
    GameEntity* live = game.CreateEntity();
    GameEntity* dead = game.CreateEntity();
    live->AddHealth(5);
    game.SetGameState(GameState::None, GameState::MainMenu);
    contexts.input.SetAttackInput(true);
    for (int i = 0; i < 2; ++i) game.CreateEntity()->setPlayer(true);
    // Destroyed after all the others are created, so none of them can be given its object. The
    // numbers in the messages follow: live is 0, dead is 1, the holder of the game state is 2 and
    // the players are 3 and 4.
    dead->Destroy();

    const char* absent = "Check that the entity has the component first.";
    const char* destroyed = "It has been destroyed. Check isEnabled(), or keep it in a handle.";
    const struct {
        std::function<void()> misuse;
        const char* message;
        const char* hint;
    } cases[] = {
        {[&] { live->speed(); }, "Cannot get Speed: Game entity 0 does not have it!", absent},
        {[&] { live->RemoveSpeed(); }, "Cannot remove Speed: Game entity 0 does not have it!", absent},
        {[&] { live->RemoveHealthListener(nullptr); }, "Cannot get HealthListener: Game entity 0 does not have it!",
         absent},
        {[&] { live->AddHealth(6); }, "Cannot add Health: Game entity 0 already has it!",
         "Replace the component if the entity may have it."},
        {[&] { live->ReplaceId(2); }, "Index Id already holds Game entity 2 under key 2!",
         "Only one entity may have a key of a primary index."},
        {[&] { dead->AddHealth(1); }, "Cannot add Health: Game entity 1 is not enabled!", destroyed},
        {[&] { dead->ReplaceHealth(1); }, "Cannot replace Health: Game entity 1 is not enabled!", destroyed},
        {[&] { dead->RemoveHealth(); }, "Cannot remove Health: Game entity 1 is not enabled!", destroyed},
        {[&] { dead->setKilled(true); }, "Cannot add Killed: Game entity 1 is not enabled!", destroyed},
        {[&] { dead->Destroy(); }, "Cannot destroy Game entity 1!", destroyed},
        {[&] { game.playerEntity(); }, "Cannot get the single entity of AllOf(Player): it holds 2!",
         "Make sure that at most one entity matches."},
        {[&] { game.fixedDeltaTime(); }, "Game has no entity with Corvane.FixedDeltaTimeComponent!",
         "You should check if the context has a fixedDeltaTimeEntity first."},
        {[&] { game.RemoveLoadedMapName(); }, "Game has no entity with Corvne.LoadedMapNameComponent!",
         "You should check if the context has a loadedMapNameEntity first."},
        {[&] { game.SetGameState(GameState::None, GameState::Gameplay); },
         "Could not set GameState!\nGame already has an entity with Corvane.GameStateComponent!",
         "You should check if the context already has a gameStateEntity before setting it or use "
         "context.ReplaceGameState()."},
        {[&] { contexts.input.SetAttackInput(false); },
         "Could not set AttackInput!\nInput already has an entity with Corvane.AttackInputComponent!",
         "You should check if the context already has a attackInputEntity before setting it or use "
         "context.ReplaceAttackInput()."},
    };
    // A case that does not throw is recorded as a failure and the loop goes on, so one run shows
    // every such case.
    for (const auto& [misuse, message, hint] : cases) {
        try {
            misuse();
            ADD_FAILURE() << "Did not throw: " << message;
        } catch (const EcsError& error) {
            EXPECT_EQ(error.message(), message);
            EXPECT_EQ(error.hint(), hint);
        }
    }

    // A refused call must leave everything as it was: Health keeps 5 rather than 6, live keeps id
    // 0 after the clash over 2, and no entity is added. The 4 are live, the state's holder and two
    // players.
    EXPECT_EQ(live->health().value, 5);
    EXPECT_EQ(GetEntityWithId(game, 0), live);
    EXPECT_EQ(game.gameState().current, GameState::MainMenu);
    EXPECT_EQ(game.count(), 4);
}

TEST_F(Components, AUniqueComponentLivesOnOneHolderThatGoesWithIt) {
    EXPECT_FALSE(game.hasLoadedMapName());
    game.ReplaceLoadedMapName("Yard");
    const EntityRef holder = game.loadedMapNameEntity();
    // The second replace must reuse the holder created by the first, or the handle taken before it
    // would not show "Dock". Removing the component destroys the holder, which empties the handle.
    game.ReplaceLoadedMapName("Dock");
    EXPECT_EQ(holder->loadedMapName().value, "Dock");
    game.RemoveLoadedMapName();
    EXPECT_FALSE(holder);

    // Repeating a value is harmless: the second true creates no second holder, and the second
    // false finds nothing to remove.
    for (const bool value : {true, true, false, false}) {
        game.setSaveRequest(value);
        EXPECT_EQ(game.flagSaveRequest(), value);
        EXPECT_EQ(game.count(), value ? 1 : 0);
    }
}

TEST_F(Components, ModifierSourcesAddUpTheirLiveSources) {
    GameEntity* owner = game.CreateEntity();
    GameEntity* item = game.CreateEntity();
    item->AddDamageModifier(2);
    item->setPiercingBulletsModifier(true);
    // Removing from an owner without a source list must not create an empty one.
    owner->RemoveDamageModifierSource(item);
    EXPECT_FALSE(owner->hasDamageModifierSources());

    // A source may be listed twice and then counts twice, while one without the modifier adds
    // nothing: 2 + 0 + 2 = 4.
    for (GameEntity* source : {item, owner, item}) owner->AddDamageModifierSource(source);
    owner->AddPiercingBulletsModifierSource(item);
    EXPECT_EQ(owner->damageModifierSources().totalValue(), 4);
    EXPECT_TRUE(owner->piercingBulletsModifierSources().totalValue());

    Collector<GameEntity> changes(game, {GameMatcher::DamageModifierSources});
    owner->RemoveDamageModifierSource(item);
    // Only the first matching entry goes, so the later duplicate of item stays in the list.
    EXPECT_THAT(owner->damageModifierSources().values, ElementsAre(owner, item));
    EXPECT_EQ(changes.count(), 1);

    item->Destroy();
    // The new entity may be given the destroyed item's object. The list must not take it for the
    // old source, so the total is 0 and not 100.
    game.CreateEntity()->AddDamageModifier(100);
    EXPECT_EQ(owner->damageModifierSources().totalValue(), 0);
}

TEST_F(Components, TheFirstSourceOrListenerIsAddedAndLaterOnesReplace) {
    struct Listener : Object, IHealthListener {
        void OnHealth(GameEntity*, float) override {}
    } listener;
    GameEntity* owner = game.CreateEntity();
    Collector<GameEntity> added(game,
                                {GameMatcher::HealthModifierSources.Added(), GameMatcher::HealthListener.Added()});
    Collector<GameEntity> removed(
        game, {GameMatcher::HealthModifierSources.Removed(), GameMatcher::HealthListener.Removed()});
    owner->AddHealthModifierSource(owner);
    owner->AddHealthListener(&listener);
    // Two components were added, but both on the same owner, so the collector holds one entity.
    EXPECT_EQ(added.count(), 1);
    EXPECT_EQ(removed.count(), 0);

    owner->AddHealthListener(&listener);
    // Adding to an existing list replaces the component, which also counts as a removal. The same
    // listener can be registered twice.
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(owner->healthListener().value.size(), 2);
    EXPECT_THAT(owner->healthModifierSources().values, ElementsAre(owner));
}

TEST_F(Components, APooledListStartsEmptyOnItsNextEntity) {
    GameEntity* first = game.CreateEntity();
    GameEntity* second = game.CreateEntity();
    first->AddHealthModifierSource(first);
    first->Destroy();
    // This may take the list component that the destroyed entity gave back, so the list has to be
    // emptied before reuse or first would still be in it.
    second->AddHealthModifierSource(second);
    EXPECT_THAT(second->healthModifierSources().values, ElementsAre(second));
}

TEST_F(Components, OnlyPlainValuesCanBeCaptured) {
    const auto& types = GameComponentsLookup::componentTypes;
    EXPECT_FALSE(types[GameComponentsLookup::View].isSerializable());
    EXPECT_FALSE(types[GameComponentsLookup::Team].isSerializable());
    EXPECT_TRUE(types[GameComponentsLookup::Enemy].isSerializable());

    GameEntity* entity = game.CreateEntity();
    const auto capture = [&] { return ComponentCopy(types[GameComponentsLookup::Health], &entity->health()); };
    entity->AddHealth(5);
    const ComponentCopy before = capture();
    EXPECT_EQ(before, capture());
    // Writes straight into the component. The earlier copy owns its value, so it stays at 5 and no
    // longer equals a new capture.
    entity->health().value = 6;
    EXPECT_NE(before, capture());
    EXPECT_EQ(before.As<HealthComponent>()->value, 5);
}

TEST(SharedContexts, IdsFindLiveEntitiesAndStartAgainWithFreshContexts) {
    for (int boot = 0; boot < 2; ++boot) {
        Contexts& contexts = Contexts::sharedInstance();
        ContextsIdExtensions::SubscribeId(contexts);
        GameEntity* entity = contexts.game.CreateEntity();
        contexts.input.ReplaceJoystickInput({0.5f, 0});

        EXPECT_EQ(GetEntityWithId(Contexts::sharedInstance().game, 0), entity);
        // Each context numbers its own entities, so id 0 exists in both Game and Input.
        EXPECT_EQ(GetEntityWithId(contexts.input, 0), contexts.input.joystickInputEntity());
        entity->Destroy();
        // Ids of destroyed entities are not given out again, so the next entity gets 1 and looking
        // up 0 finds nothing.
        EXPECT_EQ(contexts.game.CreateEntity()->id().value, 1);
        EXPECT_EQ(GetEntityWithId(contexts.game, 0), nullptr);

        contexts.Reset();
        EXPECT_FALSE(contexts.input.hasJoystickInput());
        // Reset restarts the numbering but keeps the id subscription, as the new entity gets an id
        // without subscribing again.
        EXPECT_EQ(contexts.game.CreateEntity()->id().value, 0);
        // Drops the shared contexts, so the second pass has to subscribe and count from 0 on new
        // ones.
        Contexts::setSharedInstance(nullptr);
    }
}

}  // namespace
}  // namespace Corvane
