/*
 * Checks that a tick allocates no heap memory once pools and lists have grown to their working
 * size. It replaces the global allocation functions with counting ones, runs the event and cleanup
 * systems for a few warm-up ticks, then compares the count before and after many more.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "entity_model/cleanup/cleanup_systems.h"
#include "entity_model/generated/game_event_systems.h"

namespace {

std::size_t allocationCount = 0;

}  // namespace

// Default array new ends up here too, so it is counted as well. The memory comes from malloc, so
// the deletes below must use free.
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocationCount;
    return std::malloc(size);
}

[[gnu::noinline]] void* operator new(std::size_t size) {
    if (void* memory = operator new(size, std::nothrow)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace Corvane {
namespace {

class Follower : public Object, public IPositionListener {
public:
    void OnPosition(GameEntity*, Vector3) override {}
};

TEST(Allocation, AWarmTickAllocatesNothing) {
    Contexts contexts;
    ContextsIdExtensions::SubscribeId(contexts);
    Feature tree;
    tree.Add<GameEventSystems>(contexts);
    tree.Add<GameCleanupSystems>(contexts);
    Follower follower;
    const std::vector<Vector3> path(8);
    GameEntity* owner = contexts.game.CreateEntity();

    const auto run = [&](int ticks) {
        for (int tick = 0; tick < ticks; ++tick) {
            for (int i = 0; i < 100; ++i) {
                GameEntity* entity = contexts.game.CreateEntity();
                entity->AddPosition({});
                entity->AddPositionListener(&follower);
                entity->AddPath(path);
                // Makes the cleanup systems destroy the entity at the end of the tick, so later
                // ticks can reuse it.
                entity->setDamageDealt(true);
                owner->ReplacePath(path);
                owner->AddDamageModifierSource(entity);
                owner->RemoveDamageModifierSource(entity);
                owner->AddHealth(1);
                owner->RemoveHealth();
                contexts.game.ReplaceFixedDeltaTime(0.02f);
            }
            tree.Execute();
            tree.Cleanup();
        }
    };

    run(5);
    // The count covers the whole program, so only its growth from here on matters.
    const std::size_t before = allocationCount;
    run(50);
    EXPECT_EQ(allocationCount, before);
}

}  // namespace
}  // namespace Corvane
