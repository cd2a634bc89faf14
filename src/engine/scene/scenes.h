#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/service.h"
#include "engine/scene/behaviour_list.h"
#include "engine/scene/routine.h"
#include "engine/scene/template.h"

namespace Corvane::Engine {

class Container;

/// A load or unload that happens in a later frame.
class SceneOperation {
public:
    bool isDone() const { return *_status != Status::Pending; }
    /// The reason has been logged.
    bool hasFailed() const { return *_status == Status::Failed; }

    /// For routines: co_await operation.Wait().
    Routine Wait() const;

private:
    friend class Scenes;
    enum class Status { Pending, Done, Failed };

    std::shared_ptr<Status> _status = std::make_shared<Status>(Status::Pending);
};

/// The loaded scenes with their objects, and the container that injects them.
class Scenes : public Service<Scenes> {
public:
    Scenes();
    ~Scenes();

    /// Loads and unloads happen in the order asked for, one at the start of each frame.
    static SceneOperation Load(std::string name);
    static SceneOperation Unload(std::string name);
    /// Unloads every scene, drops the container with all that it built, and loads the first scene again.
    static void Restart();

    static bool IsLoaded(std::string_view name);
    /// The scene that new objects without a parent go to. It is the first one loaded until another is chosen.
    static void SetActiveScene(std::string_view name);
    /// Moves an object out of its scene, so that it stays until a restart.
    static void KeepAcrossScenes(SceneObject& object);

    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    /// A copy, injected, created and enabled, with the original's local placement.
    static SceneObject& Instantiate(const Template& source, SceneObject* parent = nullptr);
    /// A copy at a place in the world.
    static SceneObject& Instantiate(const Template& source, const Vector3& position, const Quaternion& rotation,
                                    SceneObject* parent = nullptr);

    /// The behaviours of a class in all loaded scenes, in the order of the hierarchy.
    template <class T>
    static std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) {
        std::vector<T*> found;
        for (const auto& root : current()._roots) {
            root->ForEachInChildren<T>([&](T& match) { found.push_back(&match); }, inactive);
        }
        return found;
    }

    template <class T>
    static T* Find(Inactive inactive = Inactive::Skip) {
        for (const auto& root : current()._roots) {
            if (T* match = root->FindInChildren<T>(inactive)) return match;
        }
        return nullptr;
    }

    static SceneObject* FindByName(std::string_view name, Inactive inactive = Inactive::Skip);
    static SceneObject* FindByTag(std::string_view tag, Inactive inactive = Inactive::Skip);
    static int CountActiveObjects();
    /// The game time at which the scene that holds the object was loaded; 0 for what is kept across scenes.
    static double LoadTimeOf(const SceneObject& object);

    static Container& container() { return *current()._container; }

    void LoadFirstScene();
    void RunNextOperation();
    void RunUpdates();
    void RunLateUpdates();
    void DestroyMarkedObjects();
    void NotifyPause(bool isPaused);
    void NotifyFocus(bool hasFocus);
    void NotifyQuit();
    void UnloadEverything();

private:
    friend Behaviour;
    friend SceneObject;

    struct Request {
        std::function<bool()> run;
        SceneOperation operation;
    };

    SceneOperation Enqueue(std::function<bool()> run);
    bool LoadNow(const std::string& name);
    bool UnloadNow(const std::string& name);
    SceneObject& AddRoot(std::unique_ptr<SceneObject> root);
    SceneObject* FindRoot(std::string_view name) const;
    SceneObject& ParentOrActiveScene(SceneObject* parent);
    SceneObject* FindObject(const std::function<bool(const SceneObject&)>& matches, Inactive inactive) const;
    void Start(const std::vector<Behaviour*>& behaviours);
    static void TearDown(SceneObject& object);
    void RunFirstUpdates();
    void Notify(const std::function<void(Behaviour&)>& notice);

    std::unique_ptr<Container> _container;
    /// The first holds what is kept across scenes; each of the others is a loaded scene.
    std::vector<std::unique_ptr<SceneObject>> _roots;
    Ref<SceneObject> _activeScene;
    std::deque<Request> _requests;
    std::vector<Ref<SceneObject>> _markedObjects;
    std::vector<std::pair<const SceneObject*, double>> _loadTimes;
    BehaviourList<Behaviour> _firstUpdates{&Behaviour::_firstUpdateIndex};
    BehaviourList<Behaviour> _updates{&Behaviour::_updateIndex};
    BehaviourList<Behaviour> _lateUpdates{&Behaviour::_lateUpdateIndex};
};

}  // namespace Corvane::Engine
