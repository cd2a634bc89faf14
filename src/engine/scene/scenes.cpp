/*
 * Runs the life of scenes and their objects from loading to teardown. Load, Unload and Restart
 * just queue a request, and RunNextOperation carries out one per call, so scenes do not change
 * under the code that asked. New behaviours go through Start, which injects, creates and then
 * enables them; their first update comes before their regular ones. Whatever leaves goes through
 * TearDown while it is still in the tree, and is deleted afterwards. The first entry of _roots is
 * present from construction on and holds what outlives single scenes.
 */
#include "engine/scene/scenes.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/assets/asset_library.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/injection/container.h"
#include "engine/scene/engine_settings.h"

namespace Corvane::Engine {
namespace {

// The operation is taken by value, so the coroutine keeps its own share of the status even if the
// caller's SceneOperation is gone before the wait ends.
Routine WaitUntilDone(SceneOperation operation) {
    while (!operation.isDone()) co_await NextFrame();
}

SceneObject* FindIn(SceneObject& object, const std::function<bool(const SceneObject&)>& matches, Inactive inactive) {
    // An inactive object makes everything below it inactive too, so the whole branch can be
    // skipped.
    if (inactive == Inactive::Skip && !object.isActiveInScene()) return nullptr;
    if (matches(object)) return &object;
    for (SceneObject* child : object.children()) {
        if (SceneObject* match = FindIn(*child, matches, inactive)) return match;
    }
    return nullptr;
}

// Leaves out the object itself. An active child with two active children adds 3; switched off, it
// adds 0, whatever the switches below it say.
int CountActiveBelow(const SceneObject& object) {
    int count = 0;
    for (const SceneObject* child : object.children()) count += child->isActive() ? 1 + CountActiveBelow(*child) : 0;
    return count;
}

}  // namespace

Routine SceneOperation::Wait() const { return WaitUntilDone(*this); }

// With nothing loaded yet, this just sets up the container and the root for kept objects.
Scenes::Scenes() { UnloadEverything(); }

Scenes::~Scenes() = default;

SceneOperation Scenes::Load(std::string name) {
    return current().Enqueue([name = std::move(name)] { return current().LoadNow(name); });
}

SceneOperation Scenes::Unload(std::string name) {
    return current().Enqueue([name = std::move(name)] { return current().UnloadNow(name); });
}

void Scenes::Restart() {
    current().Enqueue([] {
        // This also clears the queue, so the first scene must be requested after it. That load is
        // a new request, which a later RunNextOperation carries out.
        current().UnloadEverything();
        Time::current().ResetScale();
        current().LoadFirstScene();
        return true;
    });
}

bool Scenes::IsLoaded(std::string_view name) { return current().FindRoot(name) != nullptr; }

void Scenes::SetActiveScene(std::string_view name) {
    SceneObject* root = current().FindRoot(name);
    if (!root) throw std::logic_error(fmt::format("The scene \"{}\" cannot become active: it is not loaded", name));
    current()._activeScene = root;
}

void Scenes::KeepAcrossScenes(SceneObject& object) { object.SetParent(current()._roots.front().get(), Keep::World); }

SceneObject& Scenes::Create(std::string name, SceneObject* parent) {
    SceneObject& object =
        current().ParentOrActiveScene(parent).Adopt(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))));
    // The flag starts out false and depends on the parent, so it can be worked out only after
    // Adopt.
    object.RefreshActive();
    return object;
}

SceneObject& Scenes::Instantiate(const Template& source, SceneObject* parent) {
    SceneObject& object = current().ParentOrActiveScene(parent).Adopt(source.original().Clone());
    // The active flags are settled before Start, so the behaviours are created in a tree that
    // already has its final state.
    object.RefreshActive();
    current().Start(object.FindAllInChildren<Behaviour>());
    return object;
}

SceneObject& Scenes::Instantiate(const Template& source, const Vector3& position, const Quaternion& rotation,
                                 SceneObject* parent) {
    SceneObject& object = current().ParentOrActiveScene(parent).Adopt(source.original().Clone());
    // A world position can be turned into a local one only under the final parent, so this follows
    // Adopt. It precedes Start so that the behaviours are created with the object in place.
    object.transform().setPosition(position);
    object.transform().setRotation(rotation);
    object.RefreshActive();
    current().Start(object.FindAllInChildren<Behaviour>());
    return object;
}

SceneObject* Scenes::FindByName(std::string_view name, Inactive inactive) {
    return current().FindObject([name](const SceneObject& object) { return object.name() == name; }, inactive);
}

SceneObject* Scenes::FindByTag(std::string_view tag, Inactive inactive) {
    return current().FindObject([tag](const SceneObject& object) { return object.tag() == tag; }, inactive);
}

int Scenes::CountActiveObjects() {
    int count = 0;
    for (const auto& root : current()._roots) count += CountActiveBelow(*root);
    return count;
}

double Scenes::LoadTimeOf(const SceneObject& object) {
    // This follows _parent because parent() hides the scene root, and the root is what _loadTimes
    // lists.
    const SceneObject* root = &object;
    while (root->_parent) root = root->_parent;
    for (const auto& [scene, time] : current()._loadTimes) {
        if (scene == root) return time;
    }
    return 0;
}

void Scenes::LoadFirstScene() {
    const auto* settings = AssetLibrary::Find<EngineSettings>(EngineSettings::assetName);
    if (settings && settings->firstScene) Load(settings->firstScene->name());
}

void Scenes::RunNextOperation() {
    if (_requests.empty()) return;
    // The request leaves the queue before it runs, since running it can clear the queue, as
    // Restart does, or add to it.
    const Request request = std::move(_requests.front());
    _requests.pop_front();
    bool hasSucceeded = false;
    Log::Guard([&] { hasSucceeded = request.run(); });
    *request.operation._status = hasSucceeded ? SceneOperation::Status::Done : SceneOperation::Status::Failed;
}

void Scenes::RunUpdates() {
    RunFirstUpdates();
    _updates.ForEach([this](Behaviour& behaviour) {
        // A behaviour enabled by another's OnUpdate can be in this list before its first update;
        // it is passed over until RunFirstUpdates has reached it.
        if (!behaviour._hadFirstUpdate) return;
        Log::Guard([&] { behaviour.OnUpdate(); });
        // The flag is read after the call, so a behaviour without it is called once and then
        // leaves the list.
        if (!behaviour._hasUpdate) _updates.Remove(behaviour);
    });
}

// What was enabled during this frame gets its first update now, so that it is never drawn without it.
void Scenes::RunLateUpdates() {
    RunFirstUpdates();
    _lateUpdates.ForEach([this](Behaviour& behaviour) {
        if (!behaviour._hadFirstUpdate) return;
        Log::Guard([&] { behaviour.OnLateUpdate(); });
        if (!behaviour._hasLateUpdate) _lateUpdates.Remove(behaviour);
    });
}

void Scenes::RunFirstUpdates() {
    _firstUpdates.ForEach([this](Behaviour& behaviour) {
        // Removed before the call, so that an OnFirstUpdate that throws is not run again in the
        // next round.
        _firstUpdates.Remove(behaviour);
        behaviour._hadFirstUpdate = true;
        Log::Guard([&] { behaviour.OnFirstUpdate(); });
    });
}

void Scenes::DestroyMarkedObjects() {
    // The destruction of one object can mark more.
    for (std::size_t i = 0; i < _markedObjects.size(); ++i) {
        SceneObject* object = _markedObjects[i].get();
        // The entry is empty if the object is already gone, for example with a parent that was
        // marked before it. A scene root has no parent and is left alone.
        if (!object || !object->_parent) continue;
        TearDown(*object);
        // The returned pointer is dropped, which deletes the object and its children.
        object->Detach();
    }
    _markedObjects.clear();
}

void Scenes::NotifyPause(bool isPaused) {
    Notify([isPaused](Behaviour& behaviour) { behaviour.OnApplicationPause(isPaused); });
}

void Scenes::NotifyFocus(bool hasFocus) {
    Notify([hasFocus](Behaviour& behaviour) { behaviour.OnApplicationFocus(hasFocus); });
}

void Scenes::NotifyQuit() {
    Notify([](Behaviour& behaviour) { behaviour.OnApplicationQuit(); });
}

// Behaviours hear of their end while the services still stand, and the services go while the objects do.
void Scenes::UnloadEverything() {
    for (auto root = _roots.rbegin(); root != _roots.rend(); ++root) TearDown(**root);
    _container = std::make_unique<Container>();
    // Services that end with the old container can still create behaviours, so the roots are torn
    // down once more before they are deleted.
    for (auto root = _roots.rbegin(); root != _roots.rend(); ++root) TearDown(**root);
    while (!_roots.empty()) _roots.pop_back();
    _loadTimes.clear();

    // Routines that wait on these operations would otherwise wait forever, as nothing will run
    // them now.
    for (const Request& request : _requests) *request.operation._status = SceneOperation::Status::Failed;
    _requests.clear();
    // This must be the first root added: KeepAcrossScenes takes the front one, and FindRoot starts
    // after it.
    AddRoot(std::unique_ptr<SceneObject>(new SceneObject({})));
}

SceneOperation Scenes::Enqueue(std::function<bool()> run) {
    // The returned copy shares its status with the queued one, which is how the caller learns the
    // outcome.
    return _requests.emplace_back(Request{std::move(run), {}}).operation;
}

bool Scenes::LoadNow(const std::string& name) {
    const Scene* scene = AssetLibrary::Find<Scene>(name);
    if (!scene) {
        Log::Error(fmt::format("The scene \"{}\" cannot be loaded: the content has no such scene", name));
        return false;
    }
    SceneObject& root = AddRoot(scene->original().Clone());
    _loadTimes.emplace_back(&root, Time::preciseTime());
    if (!_activeScene) _activeScene = &root;

    // Collected before Install, so that behaviours which an installer adds here, and which Add or
    // Instantiate starts by itself, are not started twice.
    const std::vector<Behaviour*> behaviours = root.FindAllInChildren<Behaviour>();
    // Start injects from the container, so the installers must have filled it by then.
    _container->Install(root.FindAllInChildren<IInstaller>());
    Start(behaviours);
    return true;
}

bool Scenes::UnloadNow(const std::string& name) {
    SceneObject* root = FindRoot(name);
    if (!root) {
        Log::Warning(fmt::format("The scene \"{}\" cannot be unloaded: it is not loaded", name));
        return false;
    }
    TearDown(*root);
    // Entries are matched by address, so this one must not outlive its root: a later root could
    // get the same address.
    std::erase_if(_loadTimes, [root](const auto& loaded) { return loaded.first == root; });
    std::erase_if(_roots, [root](const auto& loaded) { return loaded.get() == root; });
    return true;
}

SceneObject& Scenes::AddRoot(std::unique_ptr<SceneObject> root) {
    // A root has no parent to be active under, so without this mark RefreshActive would leave the
    // whole scene inactive.
    root->_isSceneRoot = true;
    root->RefreshActive();
    return *_roots.emplace_back(std::move(root));
}

SceneObject* Scenes::FindRoot(std::string_view name) const {
    // The first root holds what is kept across scenes and is no scene itself.
    for (std::size_t i = 1; i < _roots.size(); ++i) {
        if (_roots[i]->name() == name) return _roots[i].get();
    }
    return nullptr;
}

SceneObject& Scenes::ParentOrActiveScene(SceneObject* parent) {
    return parent ? *parent : _activeScene ? *_activeScene : *_roots.front();
}

SceneObject* Scenes::FindObject(const std::function<bool(const SceneObject&)>& matches, Inactive inactive) const {
    for (const auto& root : _roots) {
        // The search begins below the roots, so a scene's own name or tag is not a match.
        for (SceneObject* top : root->children()) {
            if (SceneObject* match = FindIn(*top, matches, inactive)) return match;
        }
    }
    return nullptr;
}

// A behaviour that lacks a dependency never runs: it would use pointers that were not set.
void Scenes::Start(const std::vector<Behaviour*>& behaviours) {
    std::vector<Behaviour*> injected;
    injected.reserve(behaviours.size());
    for (Behaviour* behaviour : behaviours) {
        try {
            behaviour->Inject(*_container);
            injected.push_back(behaviour);
        } catch (const std::exception& exception) {
            Log::Error(fmt::format("{} on \"{}\" cannot be injected: {}", TypeName(typeid(*behaviour)),
                                   behaviour->object().name(), exception.what()));
        }
    }
    // Each step finishes for the whole group before the next begins, so a behaviour being created
    // finds the others already injected, and one being enabled finds them created.
    for (Behaviour* behaviour : injected) behaviour->Create();
    for (Behaviour* behaviour : injected) behaviour->RefreshRunning();
}

// A behaviour's last steps can move objects or make new ones, so this goes on until none is left running.
void Scenes::TearDown(SceneObject& object) {
    while (true) {
        std::vector<Behaviour*> created = object.FindAllInChildren<Behaviour>();
        std::erase_if(created, [](const Behaviour* behaviour) { return !behaviour->_isCreated; });
        if (created.empty()) return;
        for (Behaviour* behaviour : created) behaviour->TearDown();
    }
}

void Scenes::Notify(const std::function<void(Behaviour&)>& notice) {
    // FindAll returns a finished list, so objects that a notice adds do not disturb the walk and
    // do not get this notice.
    for (Behaviour* behaviour : FindAll<Behaviour>(Inactive::Include)) {
        if (behaviour->_isCreated) Log::Guard([&] { notice(*behaviour); });
    }
}

}  // namespace Corvane::Engine
