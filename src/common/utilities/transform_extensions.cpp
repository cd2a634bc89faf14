#include "common/utilities/transform_extensions.h"

#include "engine/scene/behaviour.h"

namespace Corvane::Common::TransformExtensions {

Transform* FindRecursive(const Transform& transform, std::string_view name) {
    if (SceneObject* child = transform.object().FindChild(name)) return &child->transform();
    for (const SceneObject* child : transform.object().children()) {
        if (Transform* match = FindRecursive(child->transform(), name)) return match;
    }
    return nullptr;
}

void SiblingsSetAcitve(const Transform& transform, bool isActive) {
    const SceneObject* parent = transform.object().parent();
    if (!parent) return;
    for (SceneObject* sibling : std::vector(parent->children())) {
        if (sibling != &transform.object()) sibling->setActive(isActive);
    }
}

std::string GetScenePath(const Transform& transform) {
    const SceneObject* parent = transform.object().parent();
    return (parent ? GetScenePath(parent->transform()) : "") + "/" + transform.object().name();
}

}  // namespace Corvane::Common::TransformExtensions
