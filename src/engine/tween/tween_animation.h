#pragma once

#include <optional>

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace Corvane::Engine {

/// A tween of a transform, set up in content. Its values count from the pose that the transform has when the
/// animation first plays: an offset for the position, angles for the rotation, factors for the scale.
class TweenAnimation : public Behaviour {
public:
    enum class Property { Position, Rotation, Scale };
    enum class Motion { To, Punch, Shake };

    /// This object's own transform when empty.
    Ref<Transform> target;
    Property property = Property::Scale;
    Motion motion = Motion::To;
    std::optional<Vector3> from;
    /// The end value, or the strength of a punch or a shake.
    Vector3 value;
    float duration = 0.3f;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    Loop loop = Loop::BackAndForth;
    int vibrato = 10;
    float elasticity = 1;
    float randomness = 90;
    bool isUnscaled = false;
    bool playOnEnable = false;

    void Fields(FieldList& fields) override;

    void Restart();
    bool isPlaying() const { return _tween.isPlaying(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Tween Build();

    Tween _tween;
};

constexpr auto EnumNames(TweenAnimation::Property) { return std::array{"Position", "Rotation", "Scale"}; }
constexpr auto EnumNames(TweenAnimation::Motion) { return std::array{"To", "Punch", "Shake"}; }

}  // namespace Corvane::Engine
