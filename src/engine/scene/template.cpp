/*
 * Turns the content of a template into an object tree that can be cloned. Read first merges the
 * node with its base into one expanded JSON, which templates based on this one start from in turn.
 * Build then makes the objects and attaches their behaviours, but puts the behaviours' fields
 * aside in a pending list. Read fills those in last, with a Finder that resolves paths from each
 * behaviour's own object.
 */
#include "engine/scene/template.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <deque>

#include "engine/assets/asset_library.h"
#include "engine/assets/fields.h"

namespace Corvane::Engine {
namespace {

template <class T>
T ValueOf(const ContentNode& node) {
    T value{};
    ReadValue(node, value);
    return value;
}

SceneObject* FindBelow(SceneObject& top, std::string_view name) {
    // The queue makes this breadth first, so a match nearer the top wins: with X below both top
    // and top's child A, the one directly below top is returned.
    for (std::deque<SceneObject*> open{&top}; !open.empty(); open.pop_front()) {
        if (open.front()->name() == name) return open.front();
        open.insert(open.end(), open.front()->children().begin(), open.front()->children().end());
    }
    return nullptr;
}

// A second behaviour of one class is written "BoxCollider#2".
std::unique_ptr<Behaviour> CreateBehaviour(const std::string& key, const ContentNode& node) {
    // Without a '#', find gives npos and substr keeps the whole key.
    const std::string type = key.substr(0, key.find('#'));
    std::unique_ptr<Reflected> object = AssetLibrary::types().Create(type);
    // The cast gives null both for a type that was not found and for one that is no behaviour, so
    // this check covers the two cases.
    if (!dynamic_cast<Behaviour*>(object.get())) node.Fail(fmt::format("unknown behaviour type \"{}\"", type));
    return std::unique_ptr<Behaviour>(static_cast<Behaviour*>(object.release()));
}

}  // namespace

/// A path is "." or "..", or the name of the nearest object (at or below the behaviour's own, else below its parent,
/// and so on outward), followed by any number of "/Child" and "/.." steps.
class Template::Finder : public IObjectFinder {
public:
    explicit Finder(SceneObject& start) : _start(start) {}

    std::vector<Object*> Find(std::string_view path) const override {
        SceneObject* object = &_start;
        for (bool isFirst = true; object && (isFirst || !path.empty()); isFirst = false) {
            const std::string_view step = path.substr(0, path.find('/'));
            // Drops the step and its slash. "Door/Handle" leaves "Handle"; there the last step has
            // no slash, and min(7, 6) keeps the cut within the text.
            path.remove_prefix(std::min(step.size() + 1, path.size()));
            if (step == "..") {
                // At the top this gives null, which ends the loop and yields an empty result.
                object = object->parent();
            } else if (step != ".") {
                object = isFirst ? FindNearest(step) : object->FindChild(step);
            }
        }
        if (!object) return {};

        // A path names an object but no class, so the object, its transform and its behaviours are
        // all offered, in this order.
        std::vector<Object*> candidates{object, &object->transform()};
        for (const auto& behaviour : object->behaviours()) candidates.push_back(behaviour.get());
        return candidates;
    }

private:
    SceneObject* FindNearest(std::string_view name) const {
        for (SceneObject* top = &_start; top; top = top->parent()) {
            if (SceneObject* match = FindBelow(*top, name)) return match;
        }
        return nullptr;
    }

    SceneObject& _start;
};

struct Template::PendingBehaviour {
    Behaviour* behaviour;
    ContentNode node;
};

Template::Template() = default;

// Wraps an object that someone else owns: _owned stays empty, so the object must outlive the
// template.
Template::Template(SceneObject& original) : _original(&original) { setName(original.name()); }

Template::~Template() = default;

void Template::Read(const ContentNode& node) {
    _expanded = std::make_unique<Json>(Json::object());
    Override(*_expanded, node);

    // Fields are read once the whole tree stands, since they can name any object in it.
    std::vector<PendingBehaviour> pending;
    _owned = Build(name(), node.WithValue(*_expanded), Layer(), pending);
    _original = _owned.get();
    for (const auto& [behaviour, behaviourNode] : pending) {
        const Finder finder(behaviour->object());
        // "enabled" is read along with the behaviour's own fields and stays true when the content
        // leaves it out.
        bool isEnabled = true;
        FieldList::Of(*behaviour).Add("enabled", isEnabled).Read(behaviourNode.WithFinder(&finder));
        behaviour->setEnabled(isEnabled);
        node.source().library->ValidateLater(*behaviour, behaviourNode);
    }
}

void Template::Override(Json& object, const ContentNode& overrides) {
    if (const auto base = overrides.Member("base")) {
        const std::string& baseName = base->AsText();
        const auto* other = dynamic_cast<const Template*>(&overrides.source().library->ResolveAndRead(*base));
        if (!other) base->Fail(fmt::format("\"{}\" is not a template", baseName));
        // The other template is already expanded, so one copy brings in its whole chain of bases.
        // The members below then change that copy.
        object = *other->_expanded;
    }
    for (const auto& [key, value] : overrides.Members()) {
        if (key == "base") continue;
        if (key != "children" && key != "behaviours") {
            // Plain fields are replaced whole: a new position leaves nothing of the base's
            // position.
            object[key] = value.json();
            continue;
        }
        if (!object.contains(key)) object[key] = Json::object();
        Json& entries = object[key];
        for (const auto& [name, entry] : value.Members()) {
            // Null removes an inherited entry. If there is none, the content names something wrong
            // and reading fails.
            if (entry.isNull()) {
                if (entries.erase(name) == 0) entry.Fail("the base has nothing of this name to remove");
                continue;
            }
            if (!entries.contains(name)) entries[name] = Json::object();
            if (key == "children") {
                // A child with a "base" of its own starts again from that base, which replaces
                // what the outer base had for it.
                Override(entries[name], entry);
            } else {
                // Fields merge one by one, and null drops one: {"size": 2, "mass": 5} patched with
                // {"mass": null} leaves {"size": 2}.
                entries[name].merge_patch(entry.json());
            }
        }
    }
}

std::unique_ptr<SceneObject> Template::Build(const std::string& name, const ContentNode& node, Layer parentLayer,
                                             std::vector<PendingBehaviour>& pending) {
    std::unique_ptr<SceneObject> object(new SceneObject(name));
    // Looked up ahead of the loop because children inherit it, and "children" may come before
    // "layer" among the members.
    const auto layer = node.Member("layer");
    object->_layer = layer ? ValueOf<Layer>(*layer) : parentLayer;

    for (const auto& [key, value] : node.Members()) {
        if (key == "position") {
            object->transform().setLocalPosition(ValueOf<Vector3>(value));
        } else if (key == "rotation") {
            object->transform().setLocalRotation(ValueOf<Quaternion>(value));
        } else if (key == "scale") {
            object->transform().setLocalScale(ValueOf<Vector3>(value));
        } else if (key == "tag") {
            object->_tag = value.AsText();
        } else if (key == "active") {
            // Sets the bare switch, as the tree is in no scene yet and has no active state to
            // refresh.
            object->_isActive = value.AsBool();
        } else if (key == "behaviours") {
            for (const auto& [type, fields] : value.Members()) {
                pending.push_back({&object->Attach(CreateBehaviour(type, fields)), fields});
            }
        } else if (key == "children") {
            for (const auto& [childName, child] : value.Members()) {
                object->Adopt(Build(childName, child, object->_layer, pending));
            }
        } else if (key != "layer") {
            // "layer" was handled above and must pass here; any other key that reaches this point
            // is an error.
            value.Fail("unknown field");
        }
    }
    return object;
}

}  // namespace Corvane::Engine
