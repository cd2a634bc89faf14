/*
 * Keeps the object tree in order: who owns whom, which objects count as active, and how a subtree
 * is copied. Child lists hold raw pointers that own their targets. Adopt takes ownership in and
 * Detach gives it back as a unique_ptr, so a move is a Detach followed by an Adopt. Neither
 * touches the active flags, so their callers follow up with RefreshActive. Attach merely stores a
 * behaviour, while Add also has Scenes inject, create and enable it.
 */
#include "engine/scene/scene_object.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/assets/asset_library.h"
#include "engine/assets/fields.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"

namespace Corvane::Engine {

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

// Detach returns the owning pointer, and dropping it here deletes the child, the last one first.
SceneObject::~SceneObject() {
    while (!_children.empty()) _children.back()->Detach();
}

void SceneObject::setActive(bool isActive) {
    _isActive = isActive;
    RefreshActive();
}

// All flags change first, so that an OnEnable sees the whole tree in its new state.
void SceneObject::RefreshActive() {
    const bool isParentActive = _isSceneRoot || (_parent && _parent->_isActiveInScene);
    // The flags below take nothing but this result from here, so an unchanged one ends the work.
    // Switching on an object under an inactive parent goes from false to false.
    if ((isParentActive && _isActive) == _isActiveInScene) return;
    MarkActiveInScene(isParentActive);
    ForEachInChildren<Behaviour>([](Behaviour& behaviour) {
        if (!behaviour.object().isActiveInScene()) Routines::StopAll(behaviour);
        behaviour.RefreshRunning();
    });
}

void SceneObject::MarkActiveInScene(bool isParentActive) {
    _isActiveInScene = isParentActive && _isActive;
    for (SceneObject* child : _children) child->MarkActiveInScene(_isActiveInScene);
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    if (!parent) {
        // The climb ends at the root of the object's own scene, which becomes the new parent.
        for (parent = this; parent->_parent;) parent = parent->_parent;
    }
    if (parent == _parent) return;
    // This runs before Detach, so a refused move leaves the tree as it was.
    for (const SceneObject* above = parent; above; above = above->_parent) {
        if (above == this) throw std::logic_error(fmt::format("\"{}\" cannot become its own child", _name));
    }

    // Read before Detach cuts the link to the old parent, on which the world placement depends.
    const Transform::World before = _transform.world();
    parent->Adopt(Detach());
    if (keep == Keep::World) {
        const Vector3 parentScale = parent->transform().scale();
        _transform.setPosition(before.matrix[3]);
        _transform.setRotation(before.rotation);
        // A world scale of 6 under a parent scale of 2 becomes a local scale of 3. If the parent's
        // scale is zero on some axis, the division is skipped and the local scale stays.
        if (parentScale.x * parentScale.y * parentScale.z != 0) _transform.setLocalScale(before.scale / parentScale);
    }
    RefreshActive();
    ForEachInChildren<Behaviour>([](Behaviour& behaviour) {
        if (behaviour._isCreated) Log::Guard([&] { behaviour.OnParentChanged(); });
    });
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
    const auto child = std::ranges::find(_children, name, &SceneObject::_name);
    return child == _children.end() ? nullptr : *child;
}

void SceneObject::setSiblingIndex(int index) {
    if (!_parent) return;
    std::vector<SceneObject*>& siblings = _parent->_children;
    std::erase(siblings, this);
    // The size is taken after the removal. Moving A in [A, B, C] to index 2 leaves [B, C] and
    // gives [B, C, A]; index 9 is clamped to the same place.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

Behaviour& SceneObject::Add(std::unique_ptr<Behaviour> behaviour) {
    Behaviour& added = Attach(std::move(behaviour));
    Scenes::current().Start({&added});
    return added;
}

// This queues the object, which stays in the tree until DestroyMarkedObjects runs.
void SceneObject::Destroy() { Scenes::current()._markedObjects.emplace_back(this); }

void SceneObject::FailMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("The object \"{}\" has no {}", _name, TypeName(type)));
}

Behaviour& SceneObject::Attach(std::unique_ptr<Behaviour> behaviour) {
    behaviour->_object = this;
    return *_behaviours.emplace_back(std::move(behaviour));
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    child->_parent = this;
    child->_transform._parent = &_transform;
    child->_transform.MarkStale();
    return *_children.emplace_back(child.release());
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    std::vector<SceneObject*>& siblings = _parent->_children;
    // Needs a parent. The search starts at the back, where the destructor's child is found at
    // once. base() points one past the match, hence the - 1: for C in [A, B, C] it is the end, and
    // one before that is C.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
    _parent = nullptr;
    _transform._parent = nullptr;
    return std::unique_ptr<SceneObject>(this);
}

std::unique_ptr<SceneObject> SceneObject::Clone() const {
    CloneMap clones;
    std::vector<std::pair<Behaviour*, Behaviour*>> behaviours;
    const auto cloneTree = [&](const auto& self, const SceneObject& original) -> std::unique_ptr<SceneObject> {
        std::unique_ptr<SceneObject> clone(new SceneObject(original._name));
        clone->_tag = original._tag;
        clone->_layer = original._layer;
        // The copy's _isActiveInScene stays false until it has been adopted and RefreshActive
        // runs.
        clone->_isActive = original._isActive;
        clone->_transform.setLocalPosition(original._transform.localPosition());
        clone->_transform.setLocalRotation(original._transform.localRotation());
        clone->_transform.setLocalScale(original._transform.localScale());
        clones[&original] = clone.get();
        clones[&original._transform] = &clone->_transform;

        for (const auto& behaviour : original._behaviours) {
            const std::type_info& type = typeid(*behaviour);
            // A static_cast keeps null as null, so the check below still catches a type that
            // Create has no entry for.
            std::unique_ptr<Behaviour> copy(static_cast<Behaviour*>(AssetLibrary::types().Create(type).release()));
            if (!copy) throw std::logic_error(TypeName(type) + " cannot be cloned: it is not a registered type");
            copy->_isEnabled = behaviour->_isEnabled;
            clones[behaviour.get()] = copy.get();
            behaviours.emplace_back(behaviour.get(), &clone->Attach(std::move(copy)));
        }
        for (const SceneObject* child : original._children) clone->Adopt(self(self, *child));
        return clone;
    };

    std::unique_ptr<SceneObject> clone = cloneTree(cloneTree, *this);
    // Fields come last, when the map covers the whole tree, so that a reference to an object
    // cloned later can also be led to its clone.
    for (const auto& [from, to] : behaviours) FieldList::Of(*from).CopyTo(FieldList::Of(*to), clones);
    return clone;
}

}  // namespace Corvane::Engine
