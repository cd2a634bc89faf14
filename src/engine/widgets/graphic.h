#pragma once

#include <memory>

#include "engine/render/material.h"
#include "engine/widgets/ui_rect.h"

namespace Corvane::Engine {

class DrawList;
struct Brush;

/// Base of what a canvas draws. It shows while it is enabled.
class Graphic : public Widget {
public:
    Color color;
    const Material* material = nullptr;
    /// Keeps touches from what lies behind. An object with a press or drag handler does so anyway.
    bool blocksTouches = false;

    void Fields(FieldList& fields) override;

    /// Replaces the material with a copy that this graphic may change without affecting others.
    Material& OwnMaterial();

    /// The brush comes with the placement, the clip and the material; the tint is that of the groups around it.
    virtual void Draw(DrawList& list, Brush& brush, const Color& tint) = 0;

private:
    std::unique_ptr<Material> _ownMaterial;
};

}  // namespace Corvane::Engine
