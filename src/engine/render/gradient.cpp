/*
 * Evaluates a gradient by blending between the two keys around a time, and reads its keys from
 * content in their three written forms.
 */
#include "engine/render/gradient.h"

#include <algorithm>

#include "engine/assets/fields.h"

namespace Corvane::Engine {

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) return {};
    // Finds the first key later than the time. Of two keys at the same time the last one counts
    // from there on, which makes a hard step.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().color;
    if (next == keys.end()) return keys.back().color;
    const Key& previous = *std::prev(next);
    return Lerp(previous.color, next->color, InverseLerp(previous.time, next->time, time));
}

void ReadValue(const ContentNode& node, Gradient& value) {
    const std::vector<ContentNode> elements = node.isList() ? node.Elements() : std::vector{node};
    value.keys.clear();
    for (const ContentNode& element : elements) {
        // Three elements get the times 0, 0.5 and 1. The lower bound of 1 keeps a single element
        // from dividing by zero.
        Gradient::Key key{value.keys.size() / std::max(elements.size() - 1.0f, 1.0f)};
        if (element.isList()) {
            const std::vector<ContentNode> pair = element.Elements(2);
            key.time = pair[0].AsFloat();
            ReadValue(pair[1], key.color);
        } else {
            ReadValue(element, key.color);
        }
        if (!value.keys.empty() && key.time < value.keys.back().time) element.Fail("keys must be in order of time");
        value.keys.push_back(key);
    }
}

}  // namespace Corvane::Engine
