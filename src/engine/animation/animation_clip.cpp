#include "engine/animation/animation_clip.h"

#include <algorithm>

#include "engine/assets/fields.h"

namespace Corvane::Engine {

void ReadValue(const ContentNode& node, AnimationKey& key) {
    const std::vector<ContentNode> numbers = node.Elements();
    if (numbers.size() != 2 && numbers.size() != 4) node.Fail("a key is [time, value] or [time, x, y, z]");
    key.time = numbers[0].AsFloat();
    if (key.time != Clamp01(key.time)) node.Fail("a key's time runs from 0 to 1");
    for (int axis = 0; axis < 3; ++axis) key.value[axis] = numbers[numbers.size() == 2 ? 1 : 1 + axis].AsFloat();
}

void PieceMotion::Fields(FieldList& fields) {
    fields.Add("position", position).Add("rotation", rotation).Add("scale", scale).Add("ease", ease);
}

Vector3 PieceMotion::Sample(const std::vector<AnimationKey>& keys, float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &AnimationKey::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const AnimationKey& last = *(next - 1);
    return Lerp(last.value, next->value, Eased(ease, InverseLerp(last.time, next->time, time)));
}

void AnimationClip::Fields(FieldList& fields) {
    fields.Require("duration", duration).Add("isLooping", isLooping).Add("pieces", pieces).Add("events", events);
}

void AnimationClip::Validate(const ContentNode& node) const {
    node.Require(duration > 0, "duration", "must be positive");
    for (const auto& [name, motion] : pieces) {
        for (const auto* keys : {&motion.position, &motion.rotation, &motion.scale}) {
            node.Require(std::ranges::is_sorted(*keys, {}, &AnimationKey::time), "pieces." + name,
                         "the keys must come in order of time");
        }
    }
    for (const auto& [name, time] : events) {
        node.Require(time == Clamp01(time), "events." + name, "an event's time runs from 0 to 1");
    }
}

}  // namespace Corvane::Engine
