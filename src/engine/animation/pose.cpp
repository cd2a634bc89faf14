/*
 * Blends clips as offsets from the rest pose of a model's pieces. Each Add samples one clip and
 * sums its weighted offsets; Apply then writes rest pose plus offsets to the transforms and clears
 * the sums, so it belongs after all the Adds of a frame. The search for pieces by name is done
 * once per clip and kept as a binding of indexes into the list of pieces.
 */
#include "engine/animation/pose.h"

#include <algorithm>

#include "engine/animation/animation_clip.h"
#include "engine/scene/scene_object.h"

namespace Corvane::Engine {
namespace {

// Searches depth first, so among namesakes in different branches the one below the earlier child
// wins, even if another lies nearer to the top.
SceneObject* FindBelow(const SceneObject& object, std::string_view name) {
    if (SceneObject* child = object.FindChild(name)) return child;
    for (const SceneObject* child : object.children()) {
        if (SceneObject* found = FindBelow(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

void Pose::Add(const SceneObject& model, const AnimationClip& clip, float time, float weight) {
    // The binding lists its indexes in the order of the clip's pieces, so both are walked in step,
    // and the index advances even for a piece that the model lacks.
    auto index = BindingOf(model, clip).pieces.begin();
    for (const auto& entry : clip.pieces) {
        const int pieceIndex = *index++;
        if (pieceIndex < 0) continue;

        const PieceMotion& motion = entry.second;
        const auto add = [&](Channel& channel, const std::vector<AnimationKey>& keys, float neutral) {
            if (keys.empty()) return;
            // Scale is neutral at 1: a key of 1.5 at weight 0.5 adds 0.25, and Apply scales the
            // rest size by 1.25.
            channel.offset += (motion.Sample(keys, time) - neutral) * weight;
            channel.isAnimated = true;
        };
        Piece& piece = _pieces[pieceIndex];
        add(piece.position, motion.position, 0);
        add(piece.rotation, motion.rotation, 0);
        add(piece.scale, motion.scale, 1);
    }
}

void Pose::Apply() {
    for (Piece& piece : _pieces) {
        Transform* transform = piece.transform.get();
        if (!transform) continue;
        // The flag stays set once a clip has moved the channel, so a later Apply without offsets
        // puts it back to rest.
        if (piece.position.isAnimated) transform->setLocalPosition(piece.restPosition + piece.position.offset);
        if (piece.rotation.isAnimated)
            transform->setLocalRotation(piece.restRotation * FromEuler(piece.rotation.offset));
        if (piece.scale.isAnimated) transform->setLocalScale(piece.restScale * (piece.scale.offset + 1.0f));
        piece.position.offset = piece.rotation.offset = piece.scale.offset = {};
    }
    // A piece that is gone may have been replaced by a namesake.
    if (std::erase_if(_pieces, [](const Piece& piece) { return !piece.transform; }) > 0) _bindings.clear();
}

// The clip alone is the key, so a Pose serves a single model. A piece that was not found stays -1
// until Apply drops the bindings.
const Pose::Binding& Pose::BindingOf(const SceneObject& model, const AnimationClip& clip) {
    const auto known = std::ranges::find(_bindings, &clip, &Binding::clip);
    if (known != _bindings.end()) return *known;

    Binding& binding = _bindings.emplace_back(Binding{&clip});
    for (const auto& [name, motion] : clip.pieces) {
        SceneObject* piece = FindBelow(model, name);
        binding.pieces.push_back(piece ? IndexOf(piece->transform()) : -1);
    }
    return binding;
}

int Pose::IndexOf(Transform& transform) {
    const auto known = std::ranges::find(_pieces, Ref<Transform>(&transform), &Piece::transform);
    if (known != _pieces.end()) return static_cast<int>(known - _pieces.begin());
    // The rest pose is whatever the transform holds now, so this must run before any clip has
    // moved the piece.
    _pieces.push_back({&transform, transform.localPosition(), transform.localRotation(), transform.localScale()});
    return static_cast<int>(_pieces.size()) - 1;
}

}  // namespace Corvane::Engine
