#pragma once

#include <memory>
#include <vector>

#include "engine/assets/content_node.h"
#include "engine/scene/behaviour.h"

namespace Corvane::Engine {

/// A tree of scene objects to make copies of. Its own objects never run.
///
/// In content an object has "position", "rotation", "scale", "layer" (its parent's unless given), "tag", "active",
/// "behaviours" (fields by class name) and "children" (objects by name). With "base" it starts as another template
/// and overrides what it names; null removes a child or a behaviour.
class Template : public Asset {
public:
    static constexpr bool isConfiguration = false;

    Template();
    /// Serves an object that stands in a scene as the original, such as the sample row of a list.
    explicit Template(SceneObject& original);
    ~Template() override;

    const SceneObject& original() const { return *_original; }

    void Read(const ContentNode& node) override;
    bool appliesItsBase() const override { return true; }

private:
    class Finder;
    struct PendingBehaviour;

    static void Override(Json& object, const ContentNode& overrides);
    static std::unique_ptr<SceneObject> Build(const std::string& name, const ContentNode& node, Layer parentLayer,
                                              std::vector<PendingBehaviour>& pending);

    std::unique_ptr<Json> _expanded;
    std::unique_ptr<SceneObject> _owned;
    Ref<SceneObject> _original;
};

/// A template that is loaded as a whole and whose installers run first. Its children are the scene's top objects.
class Scene : public Template {};

}  // namespace Corvane::Engine
