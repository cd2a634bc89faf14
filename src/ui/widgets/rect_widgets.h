#pragma once

#include "common/names.h"
#include "engine/widgets/graphic.h"

namespace Corvane {

/// Catches touches in its rectangle and draws nothing.
class BlankControl : public Graphic {
public:
    BlankControl() { blocksTouches = true; }

    void Draw(DrawList& /*list*/, Brush& /*brush*/, const Color& /*tint*/) override {}
};

/// Makes its rectangle a square that measures the same on every screen.
class ConstRectPhysicalSize : public Widget {
public:
    static constexpr float inchToCentimeters = 2.54f;

    float widthInCentimeters = 1;

    void Fields(FieldList& fields) override;
    void SetSize();

private:
    void OnFirstUpdate() override { SetSize(); }
};

}  // namespace Corvane
