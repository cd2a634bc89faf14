#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/reflected.h"
#include "engine/core/math.h"
#include "engine/tween/ease.h"

namespace Corvane::Engine {

/// Written as [time, x, y, z], or as [time, value] for all three. Time runs from 0 to 1 over the clip.
struct AnimationKey {
    float time = 0;
    Vector3 value;
};

void ReadValue(const ContentNode& node, AnimationKey& key);

/// How one piece moves, counted from its rest pose: offsets, angles and factors.
struct PieceMotion {
    std::vector<AnimationKey> position;
    std::vector<AnimationKey> rotation;
    std::vector<AnimationKey> scale;
    /// From each key to the next.
    Ease ease = Ease::InOutSine;

    void Fields(FieldList& fields);

    /// The keys are not empty.
    Vector3 Sample(const std::vector<AnimationKey>& keys, float time) const;
};

/// The motion of the named pieces of a model. It moves those that the model has, so one clip serves many models.
class AnimationClip : public Asset {
public:
    static constexpr bool isConfiguration = false;

    float duration = 1;
    bool isLooping = false;
    std::map<std::string, PieceMotion> pieces;
    /// The time of each event, from 0 to 1.
    std::map<std::string, float> events;

    void Fields(FieldList& fields) override;
    void Validate(const ContentNode& node) const override;
};

}  // namespace Corvane::Engine
