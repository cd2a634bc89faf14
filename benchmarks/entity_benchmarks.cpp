/*
 * Times two jobs of the entity framework next to hand-written loops over vectors that do the like
 * work. Replace and ReplacePlain move every item a step and then pass each new position to a view
 * through a virtual call. Request and RequestPlain create a batch of short-lived requests, flag
 * them and remove them again within one iteration, while other items stay alive. Each iteration
 * leaves its collections as the next one expects them, so the load stays level.
 */
#include <benchmark/benchmark.h>

#include <numeric>
#include <unordered_map>
#include <vector>

#include "entity_model/entities.h"

namespace Corvane {
namespace {

constexpr float step = 0.02f;
constexpr int requestsPerTick = 100;

class PositionView {
public:
    virtual ~PositionView() = default;
    virtual void Show(const Vector3& position) = 0;
};

class LastPositionView final : public PositionView {
public:
    // Storing the value gives the call an effect, and keeping it out of line makes both variants
    // pay for a real call.
    [[gnu::noinline]] void Show(const Vector3& position) override { _shown = position; }

private:
    Vector3 _shown;
};

/// Hides the view's class from the optimiser, so that calls to it stay virtual.
PositionView& Opaque(PositionView& view) {
    PositionView* pointer = &view;
    benchmark::DoNotOptimize(pointer);
    return *pointer;
}

class ShowPositionSystem final : public GameReactiveSystem {
public:
    ShowPositionSystem(Contexts& contexts, PositionView& view)
        : GameReactiveSystem(contexts, GameMatcher::Position), _view(view) {}

private:
    void Execute(std::span<GameEntity* const> entities) override {
        for (GameEntity* entity : entities) _view.Show(entity->position().value);
    }

    // Not owned: the view has to outlive the system, which Replace ensures by declaring it before
    // the feature.
    PositionView& _view;
};

void Replace(benchmark::State& state) {
    Contexts contexts;
    LastPositionView view;
    Feature systems;
    systems.Add<ShowPositionSystem>(contexts, Opaque(view));
    const GameGroup& moving = contexts.game.GetGroup(
        GameMatcher::AllOf(GameMatcher::Position, GameMatcher::MovementDirection, GameMatcher::Speed));
    for (int i = 0; i < state.range(0); ++i) {
        GameEntity* entity = contexts.game.CreateEntity();
        entity->AddPosition({});
        entity->AddMovementDirection(Axis::forward);
        entity->AddSpeed(1);
    }

    for (auto _ : state) {
        for (GameEntity* entity : moving) {
            // The new value goes through ReplacePosition because the change is what
            // ShowPositionSystem reacts to. A speed of 1 gives 0.02 units of travel per iteration.
            entity->ReplacePosition(entity->position().value +
                                    entity->movementDirection().value * entity->speed().value * step);
        }
        systems.Execute();
    }
}

void ReplacePlain(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::vector<Vector3> positions(count);
    std::vector<Vector3> directions(count, Axis::forward);
    std::vector<float> speeds(count, 1);
    std::vector<char> isCollected(count);
    std::vector<int> collected;
    LastPositionView concreteView;
    PositionView& view = Opaque(concreteView);

    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            positions[i] += directions[i] * speeds[i] * step;
            // Keeps an index from being collected twice. Each index moves once per iteration, so
            // the skip is never taken, but its test is part of the cost.
            if (isCollected[i]) continue;
            isCollected[i] = true;
            collected.push_back(i);
        }
        for (const int i : collected) {
            // Without this reset the next iteration would skip the index and the view would get
            // nothing.
            isCollected[i] = false;
            view.Show(positions[i]);
        }
        collected.clear();
    }
}

class HandleRequestSystem final : public GameReactiveSystem {
public:
    explicit HandleRequestSystem(Contexts& contexts) : GameReactiveSystem(contexts, GameMatcher::DealDamageRequest) {}

private:
    bool Filter(GameEntity* entity) const override { return entity->hasDealDamageRequest(); }
    void Execute(std::span<GameEntity* const> entities) override {
        // Only marks the request; DestroyFlaggedSystem does the removal, which is why it is added
        // after this system.
        for (GameEntity* entity : entities) entity->setDestroy(true);
    }
};

class DestroyFlaggedSystem final : public GameReactiveSystem {
public:
    explicit DestroyFlaggedSystem(Contexts& contexts) : GameReactiveSystem(contexts, GameMatcher::Destroy) {}

private:
    bool Filter(GameEntity* entity) const override { return entity->isDestroy(); }
    void Execute(std::span<GameEntity* const> entities) override {
        for (GameEntity* entity : entities) entity->Destroy();
    }
};

/// The argument is the number of other entities that live meanwhile.
void Request(benchmark::State& state) {
    Contexts contexts;
    ContextsIdExtensions::SubscribeId(contexts);
    Feature systems;
    systems.Add<HandleRequestSystem>(contexts);
    systems.Add<DestroyFlaggedSystem>(contexts);
    for (int i = 0; i < state.range(0); ++i) contexts.game.CreateEntity();

    for (auto _ : state) {
        for (int i = 0; i < requestsPerTick; ++i) {
            GameEntity* request = contexts.game.CreateEntity();
            request->AddDealDamageRequest(i, i + 1);
            request->AddDamage(1);
        }
        systems.Execute();
    }
}

void RequestPlain(benchmark::State& state) {
    struct Row {
        int id = 0;
        int attackerId = 0;
        int defenderId = 0;
        float damage = 0;
        bool isDestroy = false;
    };
    int nextId = static_cast<int>(state.range(0));
    std::vector<Row> rows(nextId + requestsPerTick);
    std::unordered_map<int, int> rowsById;
    for (int id = 0; id < nextId; ++id) rowsById.emplace(id, id);
    std::vector<int> freeRows(requestsPerTick);
    // With 3000 other items, ids 0 to 2999 are taken and rows 3000 to 3099 are free, so the first
    // request gets id 3000 and row 3099. The list cannot run dry, since an iteration takes 100
    // rows and gives 100 back.
    std::iota(freeRows.begin(), freeRows.end(), nextId);
    std::vector<int> requests;
    std::vector<int> flagged;

    for (auto _ : state) {
        for (int i = 0; i < requestsPerTick; ++i) {
            const int row = freeRows.back();
            freeRows.pop_back();
            rows[row] = {nextId, i, i + 1, 1};
            rowsById.emplace(nextId++, row);
            requests.push_back(row);
        }
        for (const int row : requests) {
            rows[row].isDestroy = true;
            flagged.push_back(row);
        }
        requests.clear();
        for (const int row : flagged) {
            // The id has to be read before the row is reset, or the entry of id 0 would be erased
            // instead.
            rowsById.erase(rows[row].id);
            rows[row] = {};
            freeRows.push_back(row);
        }
        flagged.clear();
        // Makes the compiler treat the writes to memory as seen, so that it cannot drop them as
        // unused.
        benchmark::ClobberMemory();
    }
}

BENCHMARK(Replace)->Arg(3000);
BENCHMARK(ReplacePlain)->Arg(3000);
BENCHMARK(Request)->Arg(3000);
BENCHMARK(RequestPlain)->Arg(3000);

}  // namespace
}  // namespace Corvane
