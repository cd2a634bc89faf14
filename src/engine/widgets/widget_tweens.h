#pragma once

#include "engine/tween/tween.h"

namespace Corvane::Engine {

class CanvasGroup;
class Graphic;
class Image;

/// Tweens of the values that the interface animates most. Each ends with its target.
namespace WidgetTweens {

Tween Fade(CanvasGroup& group, float alpha, float duration);
Tween Fade(Graphic& graphic, float alpha, float duration);
Tween Tint(Graphic& graphic, const Color& color, float duration);
Tween Fill(Image& image, float amount, float duration);
/// Moves the "_Progress" of the graphic's own material.
Tween Progress(Graphic& graphic, float progress, float duration);

}  // namespace WidgetTweens

}  // namespace Corvane::Engine
