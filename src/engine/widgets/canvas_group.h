#pragma once

#include "engine/widgets/ui_rect.h"

namespace Corvane::Engine {

/// Sets the opacity of everything on and below its object, and whether it can be touched and operated.
/// A transparent group still takes touches while blocksTouches is set.
class CanvasGroup final : public Widget {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksTouches = true;

    void Fields(FieldList& fields) override;
};

/// While this is disabled, touches pass through everything on and below its object.
class HitTester final : public Widget {};

/// Cuts what is drawn and touched on and below its object to its rectangle.
class Clip : public Widget {};

}  // namespace Corvane::Engine
