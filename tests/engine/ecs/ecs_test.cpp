/*
 * Exercises the entity component system with one small context whose entities can carry a number
 * and two empty tags. The tests create and change entities, then compare what groups, collectors,
 * indices and systems report with a hand-made expectation. A group holds the entities that match
 * now, while a collector gathers changed entities until it is cleared and keeps them from reuse in
 * the meantime. Reactive systems are driven by Execute and work on the changes gathered since the
 * run before.
 */
#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <random>

#include "engine/ecs/ecs_error.h"
#include "engine/ecs/entity_writes.h"
#include "engine/ecs/reactive_system.h"

namespace Corvane::Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Number {
    int value = 0;
};
struct Red {};
struct Round {};

// Position is the contract here: the names, the types and the indices of the matchers below must
// line up, as 1 does for Number in all three.
constexpr std::string_view names[] = {"Red", "Number", "Round"};
constexpr ComponentType types[] = {ComponentType::Of<Red>("Red"), ComponentType::Of<Number>("Number"),
                                   ComponentType::Of<Round>("Round")};

// Declared ahead of its definition because the matchers need the type and the body of
// ReplaceNumber needs a matcher.
class Thing;
constexpr ComponentMatcher<Thing> red{0, names};
constexpr ComponentMatcher<Thing> number{1, names};
constexpr ComponentMatcher<Thing> round{2, names};
using Match = MatcherCombinators<Thing>;

class Thing : public Entity {
public:
    using Entity::SetFlag;

    // Fills the spare component first and then swaps it in, so that whoever learns of the change
    // finds the new value. It also gives the component to an entity that has none yet, which
    // Numbered relies on.
    void ReplaceNumber(int value) {
        static_cast<Number*>(SpareComponent(number.index))->value = value;
        ReplaceWithSpare(number.index);
    }
};

class Things : public Context<Thing> {
public:
    Things() : Context({"Things", names, types}) {}

    Thing* Numbered(int value) {
        Thing* thing = CreateEntity();
        thing->ReplaceNumber(value);
        return thing;
    }
};

using Batch = std::span<Thing* const>;

class NumberSystem : public ReactiveSystem<Thing> {
public:
    NumberSystem(Things& things, std::function<void(Batch)> run)
        : ReactiveSystem(things, {number}), _run(std::move(run)) {}

private:
    // Drops entities that lost their number between the change and the run, such as one destroyed
    // before Execute.
    bool Filter(Thing* thing) const override { return thing->HasComponent(number.index); }
    void Execute(Batch things) override { _run(things); }

    std::function<void(Batch)> _run;
};

class Ecs : public testing::Test {
protected:
    // Declared before the systems so that it is destroyed after them, since a system is built on a
    // reference to it.
    Things things;
    Systems systems;
};

TEST_F(Ecs, ReplacingReachesAddedAndRemovedCollectorsOfTheGroupsThatHoldTheEntity) {
    Thing* plain = things.Numbered(1);
    Thing* painted = things.Numbered(2);
    painted->SetFlag(red.index, true);
    Collector<Thing> added(things, {number.Added()});
    Collector<Thing> removed(things, {number.Removed()});
    Collector<Thing> onlyRed(things, {Match::AllOf(number, red)});
    Collector<Thing> notRed(things, {Match::AllOf(number).NoneOf(red)});
    Collector<Thing> either(things, {Match::AnyOf(number, round)});
    Collector<Thing> unrelated(things, {red.AddedOrRemoved()});

    // The order differs from that of creation and painted comes twice, so the expected lists show
    // order of first arrival without repeats.
    for (Thing* thing : {painted, plain, painted}) thing->ReplaceNumber(1);

    EXPECT_THAT(added.GetEntities(), ElementsAre(painted, plain));
    EXPECT_THAT(removed.GetEntities(), ElementsAre(painted, plain));
    EXPECT_THAT(either.GetEntities(), ElementsAre(painted, plain));
    EXPECT_THAT(onlyRed.GetEntities(), ElementsAre(painted));
    EXPECT_THAT(notRed.GetEntities(), ElementsAre(plain));
    // painted does have Red, but a change of its number is no event for a matcher that names Red
    // alone.
    EXPECT_THAT(unrelated.GetEntities(), IsEmpty());
}

TEST_F(Ecs, ACollectorKeepsADestroyedEntityFromReuseAndAHandleNoticesReuse) {
    Collector<Thing> removed(things, {number.Removed()});
    Thing* first = things.Numbered(1);
    const EntityHandle<Thing> handle = first;
    first->Destroy();

    // The collector still holds the destroyed entity, so the context has to hand out a different
    // one.
    EXPECT_NE(things.CreateEntity(), first);
    EXPECT_FALSE(handle);
    // A handle turns false as soon as its entity dies, yet it equals the old pointer until that
    // object starts another life.
    EXPECT_EQ(handle, first);

    removed.Clear();
    EXPECT_EQ(things.CreateEntity(), first);
    // Creations count from 0: the first life got 0, the entity created above got 1, and this
    // second life gets 2.
    EXPECT_EQ(first->creationIndex(), 2);
    EXPECT_FALSE(first->HasComponent(number.index));
    EXPECT_FALSE(handle);
    EXPECT_NE(handle, first);
    EXPECT_THROW(handle->Destroy(), EcsError);
}

TEST_F(Ecs, ADyingEntityEntersNoGroup) {
    Thing* thing = things.Numbered(1);
    thing->SetFlag(red.index, true);
    // If Red were taken away before Number, the dying entity would match for a moment. Watching
    // both directions shows that no such passing match is reported.
    Collector<Thing> notRed(things, {Match::AllOf(number).NoneOf(red).AddedOrRemoved()});
    thing->Destroy();
    EXPECT_EQ(notRed.count(), 0);
}

TEST_F(Ecs, ChangesMadeDuringARunArriveInTheNext) {
    std::vector<std::size_t> runs;
    systems.Add<NumberSystem>(things, [&](Batch run) {
        // Replacing a number inside the run must not enlarge this batch; it is the single entity
        // of the next one.
        if (runs.empty()) run[0]->ReplaceNumber(9);
        runs.push_back(run.size());
    });
    things.Numbered(1);
    things.Numbered(2);
    // Destroyed before the run, so the filter leaves it out and the first batch has 2 entities,
    // not 3.
    things.Numbered(3)->Destroy();

    systems.Execute();
    EXPECT_THAT(runs, ElementsAre(2));
    systems.Execute();
    things.Numbered(4)->Destroy();
    // The one change since the last run belongs to a destroyed entity, so nothing passes the
    // filter and the callback is not called with an empty batch.
    systems.Execute();
    EXPECT_THAT(runs, ElementsAre(2, 1));
}

TEST_F(Ecs, ARunRetainsItsEntitiesAndReleasesThemEvenWhenItThrows) {
    systems.Add<NumberSystem>(things, [&](Batch run) {
        run[0]->Destroy();
        // The run still retains the entity it has just destroyed, so its pointer stays valid and
        // is not handed out again.
        EXPECT_NE(things.CreateEntity(), run[0]);
        throw std::runtime_error("failed");
    });
    Thing* thing = things.Numbered(1);

    EXPECT_THROW(systems.Execute(), std::runtime_error);
    // The failed batch is gone and not retried, otherwise the callback would throw again.
    EXPECT_NO_THROW(systems.Execute());
    EXPECT_EQ(things.CreateEntity(), thing);
}

TEST_F(Ecs, AWalkSkipsEntitiesThatLeaveOrEnterMeanwhile) {
    const Group<Thing>& group = things.GetGroup(number);
    std::vector<Thing*> all;
    all.reserve(6);
    for (int i = 0; i < 6; ++i) all.push_back(things.Numbered(i));

    std::vector<Thing*> visited;
    for (Thing* thing : group) {
        visited.push_back(thing);
        if (thing != all[0]) continue;
        // Removes the entity being visited, its two successors and a later one, so the walk has to
        // go on correctly from a place that no longer exists.
        for (const int i : {0, 1, 2, 4}) all[i]->Destroy();
        EXPECT_THAT(group.GetEntities(), ElementsAre(all[3], all[5]));
        // Enough newcomers to reuse the destroyed objects and to outgrow the group's first few
        // places, none of which the running walk may show.
        for (int i = 0; i < 200; ++i) things.Numbered(i);
    }

    EXPECT_THAT(visited, ElementsAre(all[0], all[3], all[5]));
    EXPECT_EQ(group.count(), 202);
}

TEST_F(Ecs, GroupsAndIndicesFollowAnySequenceOfChanges) {
    const Matcher<Thing> matcher = Match::AllOf(number).NoneOf(red);
    const Group<Thing>& group = things.GetGroup(matcher);
    const PrimaryEntityIndex& index = things.AddEntityIndex(
        "Number", number.index, [](const void* component) { return static_cast<const Number*>(component)->value; });
    // The constant seed makes a failing turn repeatable.
    std::minstd_rand random(1);
    std::vector<Thing*> live;
    std::vector<Thing*> expected;
    std::map<int, Thing*> keys;

    for (int turn = 0; turn < 3000; ++turn) {
        if (live.empty() || random() % 4 == 0) live.push_back(things.CreateEntity());
        Thing* thing = live[random() % live.size()];
        const auto forgetKey = [&] {
            // Sets the holder to null instead of erasing the key, so the check below also proves
            // that the index has forgotten it.
            for (auto& [key, holder] : keys) holder = holder == thing ? nullptr : holder;
        };
        // Yields multiples of 16 from -1600 to 1584, negative ones included, few enough for
        // entities to clash over a key often.
        const int key = (static_cast<int>(random() % 200) - 100) * 16;
        const auto action = random() % 8;
        if (action == 0) {
            forgetKey();
            thing->Destroy();
            std::erase(live, thing);
        } else if (action < 3) {
            thing->SetFlag(red.index, action == 1);
        } else if (keys[key] && keys[key] != thing) {
            // A key held by another entity is refused. The model stays as it is, so the checks
            // below also prove that the refusal changed nothing.
            ASSERT_THROW(thing->ReplaceNumber(key), EcsError);
        } else {
            forgetKey();
            thing->ReplaceNumber(key);
            keys[key] = thing;
        }

        if (!matcher.Matches(thing)) {
            // The model keeps the order of the rest on removal and appends on entry, and the group
            // is compared with it in order.
            std::erase(expected, thing);
        } else if (std::ranges::count(expected, thing) == 0) {
            expected.push_back(thing);
        }
        ASSERT_EQ(group.GetEntities(), expected);
        for (const auto& [knownKey, holder] : keys) ASSERT_EQ(index.GetEntity(knownKey), holder);
    }
    EXPECT_EQ(things.GetEntities(), live);
}

TEST_F(Ecs, EqualMatchersShareAGroupThatStartsWithTheEntitiesAlreadyThere) {
    Thing* thing = things.Numbered(1);
    thing->SetFlag(round.index, true);
    const Group<Thing>& group = things.GetGroup(Match::AllOf(number, round));

    EXPECT_EQ(group.GetSingleEntity(), thing);
    // Neither the order of the matchers nor a repeated one makes a different group.
    EXPECT_EQ(&things.GetGroup(Match::AllOf(round, number, round)), &group);
    EXPECT_EQ(&things.GetGroup(Match::AllOf({2, 1})), &group);
    EXPECT_EQ(Match::AllOf(number).AnyOf(round, red).NoneOf(red).ToString(),
              "AllOf(Number).AnyOf(Red, Round).NoneOf(Red)");
    // Built from bare indices, this matcher has no names to print and falls back to sorted
    // numbers.
    EXPECT_EQ(Match::AnyOf({2, 0}).ToString(), "AnyOf(0, 2)");
}

TEST_F(Ecs, CollectorsAndContextsEndInEitherOrder) {
    auto shortLived = std::make_unique<Things>();
    Collector<Thing> survivor(*shortLived, {number});
    shortLived->Numbered(1);
    shortLived.reset();
    // The context went first, so the collector must have let go of the entity it had gathered.
    EXPECT_EQ(survivor.count(), 0);

    auto collector = std::make_unique<Collector<Thing>>(things, std::initializer_list<Trigger<Thing>>{number});
    Thing* thing = things.Numbered(1);
    thing->Destroy();
    collector.reset();
    // The destroyed entity was held by the collector alone, and ending the collector has to return
    // it for reuse.
    EXPECT_EQ(things.Numbered(2), thing);
    thing->ReplaceNumber(3);
}

TEST_F(Ecs, NestedSystemsRunInOrderInThePhasesOfTheirKinds) {
    struct Worker : InitializeSystem, ExecuteSystem {
        Worker(std::string& log, std::string name) : log(log), name(std::move(name)) {}
        void Initialize() override { log += "i" + name; }
        void Execute() override { log += "e" + name; }
        std::string& log;
        std::string name;
    };
    struct Sweeper : CleanupSystem, TearDownSystem {
        explicit Sweeper(std::string& log) : log(log) {}
        void Cleanup() override { log += "c"; }
        void TearDown() override { log += "t"; }
        std::string& log;
    };
    std::string log;
    // Added first but filled last: its worker still runs before worker 2, because order follows
    // the place of the nested list and not the time its members were added.
    Systems& nested = systems.Add<Systems>();
    systems.Add<Worker>(log, "2");
    nested.Add<Sweeper>(log);
    nested.Add<Worker>(log, "1");

    systems.Initialize();
    systems.Execute();
    systems.Cleanup();
    systems.TearDown();
    EXPECT_EQ(log, "i1i2e1e2ct");
}

}  // namespace
}  // namespace Corvane::Engine
