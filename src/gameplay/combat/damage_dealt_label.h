#pragma once

#include <functional>
#include <vector>

#include "common/names.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace Corvane {

namespace Engine {
class Label;
}

/// A damage number, on a child of its object, that rises and fades.
class DamageDealtLabel : public Behaviour {
public:
    /// Where the numbers that are shown on one spot at once stand, the first for the first, in the plane of the
    /// screen and in world units; an offset to the right and one upward.
    std::vector<Vector2> places;
    /// How near two numbers are, along the ground, to share a spot.
    float spotRadius = 0;

    void Fields(FieldList& fields) override;
    /// A critical hit differs only by the colour that it is given.
    void Play(int damage, bool isCritical, Color color, std::function<void()> onFinishedAction);
    /// Moves the number, as it starts, to one of its places about a spot.
    void StandAt(const Vector3& spot, int place);
    bool isShown() const { return _isShown; }

private:
    void OnCreate() override;
    void Finish();

    Ref<Label> _label;
    Tween _sequence;
    std::function<void()> _onFinishedAction;
    bool _isShown = false;
};

/// Remembers the damage numbers that are shown, so that one that lands on the spot of another stands beside it
/// instead of printing over it.
class DamageNumberSpots {
public:
    /// For a number that has just started where its hit put it.
    void Place(DamageDealtLabel& number);

private:
    struct Shown {
        Ref<DamageDealtLabel> number;
        /// Where the first number on the spot was put: the others stand about it.
        Vector3 spot;
        int place;
    };

    std::vector<Shown> _shown;
};

}  // namespace Corvane
