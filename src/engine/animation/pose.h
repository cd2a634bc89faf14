#pragma once

#include <vector>

#include "engine/scene/transform.h"

namespace Corvane::Engine {

class AnimationClip;

/// Adds up weighted clips and puts the pieces of a model there. It finds a piece, and takes its rest pose, when a
/// clip first moves it, and leaves alone what no clip has keys for.
class Pose {
public:
    void Add(const SceneObject& model, const AnimationClip& clip, float time, float weight);
    /// Shows what has been added, or the rest pose when that is nothing, and starts again.
    void Apply();

private:
    struct Channel {
        Vector3 offset;
        bool isAnimated = false;
    };

    struct Piece {
        Ref<Transform> transform;
        Vector3 restPosition;
        Quaternion restRotation;
        Vector3 restScale;
        Channel position;
        Channel rotation;
        Channel scale;
    };

    struct Binding {
        const AnimationClip* clip = nullptr;
        /// For each piece of the clip, its index here, or -1.
        std::vector<int> pieces;
    };

    const Binding& BindingOf(const SceneObject& model, const AnimationClip& clip);
    int IndexOf(Transform& transform);

    std::vector<Piece> _pieces;
    std::vector<Binding> _bindings;
};

}  // namespace Corvane::Engine
