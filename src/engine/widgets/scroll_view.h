#pragma once

#include "engine/widgets/canvas_group.h"
#include "engine/widgets/pointer.h"

namespace Corvane::Engine {

/// A clipped window onto a larger rectangle, which a finger drags and flings and which springs back at its ends.
/// With the content's anchor and pivot at the top, its anchored y is the distance scrolled.
class ScrollView final : public Clip, public IDragHandler {
public:
    Ref<UIRect> content;
    bool horizontal = false;
    /// The share of a fling's speed that is left after a second.
    float glide = 0.1f;
    /// Raised late in each frame in which the content has moved, whoever moved it.
    Event<> scrolled;

    void Fields(FieldList& fields) override;

    void StopMovement() { _speed = 0; }

    void OnGrab(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnRelease(const PointerEvent& event) override;

private:
    void OnDisable() override { StopMovement(); }
    void OnLateUpdate() override;

    int axis() const { return horizontal ? 0 : 1; }
    float position() const { return content->anchoredPosition()[axis()]; }
    void Move(float distance);
    float Overshoot() const;
    void Coast(float seconds);

    std::optional<int> _finger;
    std::optional<float> _fingerPosition;
    float _draggedThisFrame = 0;
    float _speed = 0;
    float _reportedPosition = 0;
};

}  // namespace Corvane::Engine
