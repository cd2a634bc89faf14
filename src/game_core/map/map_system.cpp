/*
 * Turns the stage's count of completed rooms into a loaded scene and then into game entities.
 * LoadMapSystem swaps the scenes in a routine and marks the loading name as finished,
 * SetLoadedMapNameSystem turns that into the loaded name, and the systems derived from
 * RoomLoadedSystem react to the loaded name by reading the new scene. Taking the loaded name away
 * after an unload sets off the cleanup of the old walls. The systems pass work on through these
 * components and do not call one another.
 */
#include "game_core/map/map_system.h"

#include "common/behaviours/component_cache.h"
#include "common/logging/cvn_logger.h"
#include "engine/scene/scenes.h"
#include "game_core/map/map_config.h"
#include "game_core/map/room_markers.h"

namespace Corvane {
namespace {

/// One load runs at a time. A request that comes meanwhile starts it over, so the latest wins.
class LoadMapSystem final : public GameReactiveSystem, public Object {
public:
    explicit LoadMapSystem(Contexts& contexts) : GameReactiveSystem(contexts, GameMatcher::RoomsCompleted) {}

    void Inject(Container& container) override { container.Fill(_mapConfig); }

private:
    bool Filter(GameEntity* entity) const override { return entity->isStageInfo() && entity->hasRoomsCompleted(); }

    void Execute(std::span<GameEntity* const> entities) override {
        const GameEntity* stage = entities.front();
        // With the last room done there is nothing more to load, and the scene that stands stays
        // until another request.
        if (stage->roomsCompleted().value == stage->roomsToComplete().value) return;
        // The count of finished rooms is also the zero-based number of the next: after two rooms,
        // room 2 is wanted.
        _wantedRoom = stage->roomsCompleted().value;
        // A running routine is left alone: its loop finds the new number when the current wait
        // ends.
        if (!_load.isRunning()) _load = Routines::Start(*this, LoadWantedRoom());
    }

    Routine LoadWantedRoom() {
        GameContext& game = _contexts.game;
        while (_wantedRoom) {
            if (!_standingScene.empty()) {
                // The loaded name is removed after this wait and not before it, so that
                // RemoveMapObstacleEntitiesSystem finds the objects of the old walls gone.
                co_await Scenes::Unload(std::exchange(_standingScene, {})).Wait();
                if (game.hasLoadedMapName()) game.RemoveLoadedMapName();
            }
            // Taken after the unload, so a request made during that wait is the one served.
            // Emptying it lets the loop end unless another arrives during the load.
            const std::size_t room = *std::exchange(_wantedRoom, std::nullopt);
            // Wraps round: with three maps, room 4 uses maps[1].
            const std::string name = _mapConfig->maps[room % _mapConfig->maps.size()]->sceneName;
            game.ReplaceLoadingMapName(name);

            const SceneOperation load = Scenes::Load(name);
            co_await load.Wait();
            // After a failure nothing stands, so the next pass has nothing to unload.
            if (!load.hasFailed()) _standingScene = name;
        }
        // Reached when no request is left. After a failed load the loading name is just dropped,
        // so no loaded name is published for it.
        if (_standingScene.empty()) {
            game.RemoveLoadingMapName();
        } else {
            game.loadingMapNameEntity()->setFinished(true);
        }
    }

    MapConfig* _mapConfig = nullptr;
    std::optional<int> _wantedRoom;
    std::string _standingScene;
    RoutineHandle _load;
};

// Publishes the name of a finished load, which triggers the reading of the room, and marks the
// loading entity for destruction.
class SetLoadedMapNameSystem final : public GameReactiveSystem {
public:
    explicit SetLoadedMapNameSystem(Contexts& contexts) : GameReactiveSystem(contexts, GameMatcher::Finished) {}

private:
    bool Filter(GameEntity* entity) const override { return entity->isFinished() && entity->hasLoadingMapName(); }

    void Execute(std::span<GameEntity* const> entities) override {
        _contexts.game.ReplaceLoadedMapName(entities.front()->loadingMapName().value);
        entities.front()->setDestroy(true);
    }
};

/// Runs once for each room that has been loaded.
class RoomLoadedSystem : public GameReactiveSystem {
public:
    explicit RoomLoadedSystem(Contexts& contexts) : GameReactiveSystem(contexts, GameMatcher::LoadedMapName) {}

protected:
    virtual void ReadRoom(GameContext& game) = 0;

    // Logs an error unless exactly one Marker is found. With several it still returns the first;
    // with none it returns null, which callers must check.
    template <class Marker>
    static Marker* FindSingle(const char* noneMessage, const char* severalMessage) {
        const std::vector<Marker*> markers = Scenes::FindAll<Marker>();
        if (markers.size() != 1) CvnLogger::LogError(markers.empty() ? noneMessage : severalMessage);
        return markers.empty() ? nullptr : markers.front();
    }

private:
    bool Filter(GameEntity* entity) const override { return entity->hasLoadedMapName(); }
    void Execute(std::span<GameEntity* const> /*entities*/) override { ReadRoom(_contexts.game); }
};

class GetPlayerSpawnPointSystem final : public RoomLoadedSystem {
    using RoomLoadedSystem::RoomLoadedSystem;

    void ReadRoom(GameContext& game) override {
        const auto* point = FindSingle<PlayerSpawnPoint>(
            "There is no player spawn point! There should be one player spawn point!",
            "There is more than one player spawn point! There should be one player spawn point!");
        if (point) game.ReplacePlayerSpawnPoint(point->transform().position());
    }
};

class GetEnemySpawnPointsSystem final : public RoomLoadedSystem {
    using RoomLoadedSystem::RoomLoadedSystem;

    void ReadRoom(GameContext& game) override {
        std::vector<Vector3> positions;
        for (const auto* point : Scenes::FindAll<EnemySpawnPoint>()) positions.push_back(point->transform().position());
        if (positions.empty()) {
            return CvnLogger::LogError(
                "There are no enemy spawn points! There should be at least one enemy spawn point!");
        }
        game.ReplaceEnemySpawnPoints(positions);
    }
};

class LinkMapObstaclesWithEntitiesSystem final : public RoomLoadedSystem {
public:
    using RoomLoadedSystem::RoomLoadedSystem;

    void Inject(Container& container) override { container.Fill(_componentCache); }

private:
    void ReadRoom(GameContext& game) override {
        for (const Collider* collider : Scenes::FindAll<Collider>()) {
            SceneObject& object = collider->object();
            // An object with several colliders turns up once for each of them; the reference bound
            // on the first visit keeps it from getting a second entity.
            if (object.layer() != _obstaclesLayer || object.Find<EntityReference>()) continue;
            GameEntity* obstacle = game.CreateEntity();
            obstacle->setObstacle(true);
            obstacle->AddView(&object);
            EntityReference::Bind(object, *obstacle);
            // A ray may have met the wall before it was linked, and the cache would remember it as nobody's.
            _componentCache->CacheComponent<EntityReference>(object);
        }
    }

    Layer _obstaclesLayer = Layer::Named("Obstacles");
    ComponentCache* _componentCache = nullptr;
};

class LinkMapExitWithEntitySystem final : public RoomLoadedSystem {
    using RoomLoadedSystem::RoomLoadedSystem;

    void ReadRoom(GameContext& game) override {
        const auto* exit =
            FindSingle<MapExitTriggerBehaviour>("There is no map exit! There should be one map exit!",
                                                "There is more than one map exit! There should be one map exit!");
        if (!exit) return;
        // The exit is a single entity of the context, so it may be left from an earlier room; the
        // Replace calls serve a new one and a kept one alike.
        game.setMapExit(true);
        GameEntity* entity = game.mapExitEntity();
        entity->ReplaceView(&exit->object());
        EntityReference::Bind(exit->object(), *entity);
        entity->ReplacePosition(exit->transform().position());
    }
};

class RemoveMapObstacleEntitiesSystem final : public GameReactiveSystem {
public:
    explicit RemoveMapObstacleEntitiesSystem(Contexts& contexts)
        : GameReactiveSystem(contexts, GameMatcher::LoadedMapName.Removed()),
          _obstacles(contexts.game.GetGroup(GameMatcher::Obstacle)) {}

private:
    // The next room may be linked already; the old room's walls are those whose objects are gone.
    void Execute(std::span<GameEntity* const> /*entities*/) override {
        for (GameEntity* obstacle : _obstacles) {
            if (!obstacle->hasView() || !obstacle->view().view) obstacle->setDestroy(true);
        }
    }

    GameGroup& _obstacles;
};

}  // namespace

// The systems that read a room are added after the one that publishes its name, which is what
// triggers them.
MapSystem::MapSystem(Contexts& contexts) {
    Add<LoadMapSystem>(contexts);
    Add<SetLoadedMapNameSystem>(contexts);
    Add<GetPlayerSpawnPointSystem>(contexts);
    Add<GetEnemySpawnPointsSystem>(contexts);
    Add<LinkMapObstaclesWithEntitiesSystem>(contexts);
    Add<LinkMapExitWithEntitySystem>(contexts);
    Add<RemoveMapObstacleEntitiesSystem>(contexts);
}

}  // namespace Corvane
