/*
 * Times navigation, physics and whole game ticks, and replaces the program's global new and delete
 * so that allocations can be counted while a flag is on. The navigation benchmarks use the same
 * tiled room. PhysicsStep drives an Arena, which moves its objects and then steps physics. Tick
 * drives a Fight, which writes its own room file, starts the game on it and warms it up; each
 * iteration then tops up the fight untimed and measures one frame.
 */
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <new>

#include "app/register_types.h"
#include "engine/assets/asset_library.h"
#include "engine/core/random.h"
#include "engine/host/application.h"
#include "engine/host/test_host.h"
#include "engine/injection/container.h"
#include "engine/navigation/navigation_mesh.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scenes.h"
#include "entity_model/entities.h"
#include "game_core/state/game_state.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/projectiles/projectile.h"
#include "gameplay/stages/wave_systems.h"
#include "gameplay/weapons/ranged_weapons.h"
#include "playtest/driver.h"

namespace {

/// Counts the allocations made while it is switched on.
std::atomic<bool> isCountingAllocations = false;
std::atomic<long> allocationCount = 0;

void* Allocate(std::size_t size) {
    // Relaxed order is enough, since the count guards no other data.
    if (isCountingAllocations.load(std::memory_order_relaxed)) allocationCount.fetch_add(1, std::memory_order_relaxed);
    // malloc may return null for zero bytes, which would look like a failure, while new has to
    // return a valid pointer.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

/// Out of line: where the compiler inlines a delete below into code whose new it takes for the standard one, it
/// would warn of a mismatched free.
[[gnu::noinline]] void Free(void* memory) noexcept { std::free(memory); }

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* memory) noexcept { Free(memory); }
void operator delete[](void* memory) noexcept { Free(memory); }
void operator delete(void* memory, std::size_t) noexcept { Free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { Free(memory); }

namespace Corvane {
namespace {

/// A 20 by 30 room, tile by tile, with walls all round, blocks and pits.
struct TiledRoom {
    std::vector<ColliderShape> floors;
    std::vector<ColliderShape> obstacles;

    TiledRoom() {
        for (int x = 0; x < 20; ++x) {
            for (int z = 0; z < 30; ++z) {
                // True for x of 7, 8, 16 and 17 with z of 9, 10, 20 and 21: four pits of two by
                // two tiles, none of them under a wall or block.
                const bool isPit = x % 9 > 6 && z % 11 > 8;
                const bool isWall = x % 19 == 0 || z % 29 == 0 || (x % 5 == 4 && z % 6 == 3);
                // Floor cubes reach from -1 to 0 and obstacles from 0 to 1, so the walking surface
                // lies at height 0.
                if (!isPit) floors.push_back({.center = Vector3(x, -0.5f, z), .halfSize = Vector3(0.5f)});
                if (isWall) obstacles.push_back({.center = Vector3(x, 0.5f, z), .halfSize = Vector3(0.5f)});
            }
        }
    }
};

void NavigationBake(benchmark::State& state) {
    const TiledRoom room;
    for (auto _ : state) NavigationMesh(room.floors, room.obstacles, {});
}
BENCHMARK(NavigationBake)->Unit(benchmark::kMillisecond);

void NavigationNearestPoint(benchmark::State& state) {
    const TiledRoom room;
    const NavigationMesh mesh(room.floors, room.obstacles, {});
    RandomStream random;
    for (auto _ : state) {
        benchmark::DoNotOptimize(mesh.NearestPoint({random.Range(1.0f, 18.0f), 0, random.Range(1.0f, 28.0f)}, 1));
    }
}
BENCHMARK(NavigationNearestPoint);

/// Robots and six times as many shots that cross an arena which grows with them, each behind a ray.
class Arena {
public:
    // Twelve square units of floor to a robot: 50 robots give a side of about 24.5 and a half
    // width of about 12.2.
    explicit Arena(int robotCount) : _halfWidth(std::sqrt(static_cast<float>(robotCount) * 12) / 2) {
        constexpr Layer shots{3};
        // Shots ignore one another, which leaves out the pairs within the largest group of
        // objects.
        Physics::SetLayersMeet(shots, shots, false);
        for (int i = 0; i < robotCount / 2; ++i) Spawn().Add<BoxCollider>().size = {1, 4, 1};
        for (int i = 0; i < robotCount; ++i) {
            SceneObject& robot = Spawn();
            robot.Add<CapsuleCollider>();
            _robots.emplace_back(&robot.Add<Rigidbody>(), Heading() * 0.08f);
        }
        for (int i = 0; i < robotCount * 6; ++i) {
            SceneObject& shot = Spawn();
            shot.setLayer(shots);
            SphereCollider& collider = shot.Add<SphereCollider>();
            collider.radius = 0.2f;
            collider.isTrigger = true;
            _shots.emplace_back(&shot.transform(), Heading() * 0.25f);
        }
    }

    void Step() {
        for (auto& [robot, move] : _robots) robot->MoveTo(Moved(robot->position(), move));
        for (auto& [shot, move] : _shots) shot->setPosition(Moved(shot->position(), move));
        Physics::Step(0.02f);
    }

private:
    SceneObject& Spawn() {
        SceneObject& object = Scenes::Create("Thing");
        object.transform().setPosition(Vector3(_random.Range(-1.0f, 1.0f), 0, _random.Range(-1.0f, 1.0f)) * _halfWidth);
        return object;
    }

    Vector3 Heading() { return Yaw(_random.Range(0.0f, 360.0f)) * Axis::forward; }

    Vector3 Moved(const Vector3& position, Vector3& move) const {
        for (const int axis : {0, 2}) {
            // Points the heading back inwards. At x = 13 with a half width of 12.2, a move of 0.05
            // becomes -0.05 and stays so on the next tick even if the object is still outside,
            // where a plain negation would send it out again.
            if (std::abs(position[axis]) > _halfWidth) move[axis] = std::copysign(move[axis], -position[axis]);
        }
        benchmark::DoNotOptimize(Physics::CastRay(position, move, glm::length(move)));
        return position + move;
    }

    float _halfWidth;
    RandomStream _random;
    // The scene holds the objects themselves. The vector is the displacement per tick, not a speed
    // per second, and Moved changes its signs.
    std::vector<std::pair<Rigidbody*, Vector3>> _robots;
    std::vector<std::pair<Transform*, Vector3>> _shots;
};

void PhysicsStep(benchmark::State& state) {
    TestHost host;
    const Application application(host, {.contentFolders = {}});
    // Built after the application and destroyed before it, since its constructor already creates
    // scene objects.
    Arena arena(static_cast<int>(state.range(0)));
    for (auto _ : state) arena.Step();
}
BENCHMARK(PhysicsStep)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

/// A square room of open floor with blocks of cover, about twelve square metres to a robot, the player in the middle.
std::string ArenaRoom(int robotCount) {
    // Three tiles to a robot plus a margin: 12 robots give 6 + 5 = 11 tiles a side, 500 give 39 +
    // 5 = 44.
    const int side = static_cast<int>(std::ceil(std::sqrt(robotCount * 3.0))) + 5;
    std::string rows;
    for (int z = 0; z < side; ++z) {
        std::string row(side, '.');
        for (int x = 0; x < side; ++x) {
            if (x % 5 == 2 && z % 6 == 4) row[x] = '#';
        }
        if (z == 0) row.replace(0, 3, "eXe");
        // Set after the blocks, because the middle can fall on one: with 44 tiles it is x = 22, z
        // = 22, where 22 % 5 is 2 and 22 % 6 is 4.
        if (z == side / 2) row[side / 2] = 'P';
        rows += (rows.empty() ? "\"" : ", \"") + row + "\"";
    }
    return R"({"base": "Room", "behaviours": {"RoomGrid": {"rows": [)" + rows + "]}}}";
}

/// The whole game in a fight: enemies of every kind about the player and shots of theirs in flight, both topped up
/// before each tick. Robots that are down to half their health are healed, so that every tick is like the last.
class Fight {
public:
    Fight(int enemyCount, int shotCount)
        : _enemyCount(enemyCount), _shotCount(shotCount), _reach(static_cast<float>(std::sqrt(enemyCount * 12.0)) / 2) {
        // The stream is a temporary that closes at the end of the statement, so the file is
        // written out before the application starts.
        std::ofstream(_content.path() / "Room01.json") << ArenaRoom(enemyCount);
        _application.emplace(_host, ApplicationOptions{.contentFolders = {DefaultContentFolder(), _content.path()},
                                                       .registerTypes = RegisterGameTypes});
        Playtest::Driver driver(_host, *_application);
        driver.AwaitRoom();
        GameContext& game = contexts().game;
        DiscardCurrentWave(*game.stageInfoEntity());
        ChangeGameState(game, GameState::Gameplay);
        driver.RunFrames(30);
        _center = game.playerEntity()->position().value;
        // Runs 400 ticks, 8 seconds of game time, before any measuring, so that the fight can
        // settle.
        for (int i = 0; i < 400; ++i) {
            Prepare();
            Tick();
        }
    }

    void Prepare() {
        GameContext& game = contexts().game;
        const EnemiesConfig& config = Scenes::container().Resolve<EnemiesConfig>();
        const std::vector<Enemy*>& kinds = AssetLibrary::All<Enemy>();
        // The shortfall is counted once, before spawning. A surplus gives a negative number and no
        // spawns; nothing is removed.
        for (int missing = _enemyCount - game.GetGroup(GameMatcher::Enemy).count(); missing > 0; --missing) {
            const Enemy& kind = *kinds[_random.Range(0, static_cast<int>(kinds.size()))];
            kind.Spawn(contexts(), 1, config, _center + Vector3(Spread(), 0, Spread()));
        }
        for (GameEntity* robot : game.GetGroup(GameMatcher::AllOf(GameMatcher::Health, GameMatcher::MaxHealth))) {
            // With a maximum of 100, health of 49 goes back to 100 while 50 is left alone. The
            // group takes in any entity with both components, not just enemies.
            if (robot->health().value < robot->maxHealth().value / 2) robot->ReplaceHealth(robot->maxHealth().value);
        }

        Projectile& shot = *AssetLibrary::Get<RangedWeapon>("EnemyGun").projectile;
        for (int missing = _shotCount - game.GetGroup(GameMatcher::Projectile).count(); missing > 0; --missing) {
            const Vector3 from = _center + Vector3(Spread(), 1, Spread());
            const Vector3 to = _center + Vector3(Spread(), 1, Spread());
            shot.Create(contexts(), 8, -1, config.enemiesTeam, 1, from, glm::normalize(Flattened(to - from)));
        }
    }

    void Tick() {
        // The clock has to move first, so that the frame finds 0.02 seconds to simulate.
        _host.Advance(0.02);
        _application->RunFrame();
    }

    static Contexts& contexts() { return Scenes::container().Resolve<Contexts>(); }

private:
    float Spread() { return _random.Range(-_reach, _reach); }

    // Members are destroyed in reverse order, so the application goes before the host and the
    // folder it was given.
    TemporaryFolder _content;
    TestHost _host;
    std::optional<Application> _application;
    RandomStream _random;
    int _enemyCount;
    int _shotCount;
    float _reach;
    Vector3 _center;
};

/// One tick of the game with that many enemies: its systems, physics, navigation and views, without drawing. The
/// counters give the part of the tick spent in physics and the allocations of a tick.
void Tick(benchmark::State& state) {
    const int enemies = static_cast<int>(state.range(0));
    // Gives 40, 300 and 3000 shots for the three arguments.
    Fight fight(enemies, enemies < 50 ? 40 : enemies * 6);
    double tickSeconds = 0, physicsSeconds = 0;
    long allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fight.Prepare();
        const double physicsBefore = Physics::busySeconds();
        const long allocationsBefore = allocationCount;
        isCountingAllocations = true;
        // A stopwatch of its own, because the physics share needs the tick's time over the same
        // span as the physics time.
        const auto start = std::chrono::steady_clock::now();
        state.ResumeTiming();

        fight.Tick();

        state.PauseTiming();
        tickSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Switched off before the next Prepare, whose spawning would otherwise be counted.
        isCountingAllocations = false;
        physicsSeconds += Physics::busySeconds() - physicsBefore;
        allocations += allocationCount - allocationsBefore;
        state.ResumeTiming();
    }
    GameContext& game = Fight::contexts().game;
    // A ratio of totals over all iterations, so longer ticks weigh more. With 2 ms of physics in
    // ticks of 8 ms it is 0.25.
    state.counters["physics_share"] = physicsSeconds / tickSeconds;
    state.counters["allocations"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["enemies"] = game.GetGroup(GameMatcher::Enemy).count();
    state.counters["shots"] = game.GetGroup(GameMatcher::Projectile).count();
}
BENCHMARK(Tick)->Arg(12)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Corvane
