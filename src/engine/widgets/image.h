#pragma once

#include "engine/widgets/graphic.h"

namespace Corvane::Engine {

class Sprite;
class Texture;

/// Shows a sprite, sliced if that has a border, or plain colour without one. It can show only a share of itself.
class Image final : public Graphic {
public:
    /// The way in which the shown share grows. The turning ones start at the top.
    enum class Fill { Rightward, Leftward, Upward, Downward, Clockwise, CounterClockwise };

    const Sprite* sprite = nullptr;
    Fill fill = Fill::Rightward;
    float fillAmount = 1;
    /// Canvas units for each pixel of a sliced sprite's border.
    float borderScale = 1;
    /// Shrinks the picture, about its centre, to the sprite's proportions.
    bool keepAspect = false;

    void Fields(FieldList& fields) override;
    void Draw(DrawList& list, Brush& brush, const Color& tint) override;

private:
    void DrawPatch(DrawList& list, const Rect& whole, const Rect& patch, const Rect& uv, const Color& shade) const;
};

constexpr auto EnumNames(Image::Fill) {
    return std::array{"rightward", "leftward", "upward", "downward", "clockwise", "counter-clockwise"};
}

/// Shows any texture, such as a camera's picture, and nothing without one.
class RawImage final : public Graphic {
public:
    const Texture* texture = nullptr;

    void Fields(FieldList& fields) override;
    void Draw(DrawList& list, Brush& brush, const Color& tint) override;
};

}  // namespace Corvane::Engine
