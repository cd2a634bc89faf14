#include <benchmark/benchmark.h>

#include "engine/core/random.h"
#include "engine/host/application.h"
#include "engine/host/test_host.h"
#include "engine/navigation/navigation_mesh.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scenes.h"

namespace Corvane {
namespace {

/// A 20 by 30 room, tile by tile, with walls all round, blocks and pits.
struct TiledRoom {
    std::vector<ColliderShape> floors;
    std::vector<ColliderShape> obstacles;

    TiledRoom() {
        for (int x = 0; x < 20; ++x) {
            for (int z = 0; z < 30; ++z) {
                const bool isPit = x % 9 > 6 && z % 11 > 8;
                const bool isWall = x % 19 == 0 || z % 29 == 0 || (x % 5 == 4 && z % 6 == 3);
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
    explicit Arena(int robotCount) : _halfWidth(std::sqrt(static_cast<float>(robotCount) * 12) / 2) {
        constexpr Layer shots{3};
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
            if (std::abs(position[axis]) > _halfWidth) move[axis] = std::copysign(move[axis], -position[axis]);
        }
        benchmark::DoNotOptimize(Physics::CastRay(position, move, glm::length(move)));
        return position + move;
    }

    float _halfWidth;
    RandomStream _random;
    std::vector<std::pair<Rigidbody*, Vector3>> _robots;
    std::vector<std::pair<Transform*, Vector3>> _shots;
};

void PhysicsStep(benchmark::State& state) {
    TestHost host;
    const Application application(host, {.contentFolders = {}});
    Arena arena(static_cast<int>(state.range(0)));
    for (auto _ : state) arena.Step();
}
BENCHMARK(PhysicsStep)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Corvane
