#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/layers.h"
#include "engine/scene/transform.h"

namespace Corvane::Engine {

class Behaviour;

/// Whether a search looks at objects that are not active in their scene.
enum class Inactive { Skip, Include };

/// Which placement an object keeps when it gets another parent.
enum class Keep { Local, World };

/// A named node of a scene. It owns its behaviours and its children. Scenes::Create and Scenes::Instantiate make one.
class alignas(64) SceneObject final : public Object {
public:
    ~SceneObject() override;

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    const std::string& tag() const { return _tag; }
    void setTag(std::string tag) { _tag = std::move(tag); }
    Layer layer() const { return _layer; }
    void setLayer(Layer layer) { _layer = layer; }

    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }

    /// Its own switch. It is active in its scene when it and all objects above it are active.
    bool isActive() const { return _isActive; }
    bool isActiveInScene() const { return _isActiveInScene; }
    /// Deactivating ends the routines of the behaviours here and below.
    void setActive(bool isActive);

    /// Null at the top of a scene.
    SceneObject* parent() const { return _parent && !_parent->_isSceneRoot ? _parent : nullptr; }
    /// Null moves it to the top of its scene.
    void SetParent(SceneObject* parent, Keep keep = Keep::Local);
    const std::vector<SceneObject*>& children() const { return _children; }
    SceneObject& child(int index) const { return *_children.at(index); }
    SceneObject* FindChild(std::string_view name) const;
    void setSiblingIndex(int index);

    const std::vector<std::unique_ptr<Behaviour>>& behaviours() const { return _behaviours; }

    /// Adds a behaviour, injects it, creates it and enables it.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(std::make_unique<T>()));
    }
    Behaviour& Add(std::unique_ptr<Behaviour> behaviour);

    /// The first behaviour of a class or with an interface, or null.
    template <class T>
    T* Find() const {
        for (const auto& behaviour : _behaviours) {
            if (T* match = dynamic_cast<T*>(behaviour.get())) return match;
        }
        return nullptr;
    }

    /// Like Find, but throws an error that names the object and the class when there is none.
    template <class T>
    T& Get() const {
        return Found(Find<T>());
    }

    /// Searches this object, then its children, depth first.
    template <class T>
    T* FindInChildren(Inactive inactive = Inactive::Include) const {
        if (inactive == Inactive::Skip && !_isActiveInScene) return nullptr;
        if (T* match = Find<T>()) return match;
        for (const SceneObject* child : _children) {
            if (T* match = child->FindInChildren<T>(inactive)) return match;
        }
        return nullptr;
    }

    template <class T>
    T& GetInChildren() const {
        return Found(FindInChildren<T>());
    }

    /// Searches this object, then those above it.
    template <class T>
    T* FindInParents() const {
        for (const SceneObject* object = this; object; object = object->_parent) {
            if (T* match = object->Find<T>()) return match;
        }
        return nullptr;
    }

    /// Calls visit(T&) for each such behaviour here and below, depth first. It may add children and behaviours.
    template <class T, class Visit>
    void ForEachInChildren(Visit&& visit, Inactive inactive = Inactive::Include) const {
        if (inactive == Inactive::Skip && !_isActiveInScene) return;
        for (std::size_t i = 0; i < _behaviours.size(); ++i) {
            if (T* match = dynamic_cast<T*>(_behaviours[i].get())) visit(*match);
        }
        for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->ForEachInChildren<T>(visit, inactive);
    }

    template <class T>
    std::vector<T*> FindAllInChildren(Inactive inactive = Inactive::Include) const {
        std::vector<T*> found;
        ForEachInChildren<T>([&](T& match) { found.push_back(&match); }, inactive);
        return found;
    }

    /// Destroys it, with its children, at the end of the frame.
    void Destroy();

private:
    friend class Behaviour;
    friend class Scenes;
    friend class Template;
    friend class Transform;

    explicit SceneObject(std::string name);

    template <class T>
    T& Found(T* behaviour) const {
        if (!behaviour) FailMissing(typeid(T));
        return *behaviour;
    }
    [[noreturn]] void FailMissing(const std::type_info& type) const;

    Behaviour& Attach(std::unique_ptr<Behaviour> behaviour);
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    std::unique_ptr<SceneObject> Clone() const;
    void RefreshActive();
    void MarkActiveInScene(bool isParentActive);

    // Moving an object reads its parent and children and writes its transform, and drawing and physics read its
    // layer, many times a frame, so these come first and share the first two cache lines.
    SceneObject* _parent = nullptr;
    std::vector<SceneObject*> _children;
    Layer _layer;
    Transform _transform{*this};
    std::string _name;
    std::string _tag;
    std::vector<std::unique_ptr<Behaviour>> _behaviours;
    bool _isActive = true;
    bool _isActiveInScene = false;
    bool _isSceneRoot = false;
};

}  // namespace Corvane::Engine
