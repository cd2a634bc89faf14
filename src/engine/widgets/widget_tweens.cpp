/*
 * Builds tweens for what widgets show, giving Tweens::To a way to read the value, a way to write
 * it, an end and a duration. Values held in plain fields share one helper, while progress lives in
 * a material and brings its own pair.
 */
#include "engine/widgets/widget_tweens.h"

#include "engine/tween/tweens.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"

namespace Corvane::Engine::WidgetTweens {
namespace {

template <class T>
Tween OfField(Object& target, T& field, const T& end, float duration) {
    // Both lambdas hold a reference to the field, so the field has to live as long as target,
    // which is handed to the tween with them.
    const auto get = [&field] { return field; };
    const auto set = [&field](const T& value) { field = value; };
    return Tweens::To(target, get, set, end, duration);
}

}  // namespace

Tween Fade(CanvasGroup& group, float alpha, float duration) { return OfField(group, group.alpha, alpha, duration); }

Tween Fade(Graphic& graphic, float alpha, float duration) { return OfField(graphic, graphic.color.a, alpha, duration); }

Tween Tint(Graphic& graphic, const Color& color, float duration) {
    return OfField(graphic, graphic.color, color, duration);
}

Tween Fill(Image& image, float amount, float duration) { return OfField(image, image.fillAmount, amount, duration); }

Tween Progress(Graphic& graphic, float progress, float duration) {
    // The material is asked for at each call instead of being captured.
    const auto get = [&graphic] { return graphic.OwnMaterial().GetFloat(MaterialProperty::progress, 1); };
    const auto set = [&graphic](float value) { graphic.OwnMaterial().SetFloat(MaterialProperty::progress, value); };
    return Tweens::To(graphic, get, set, progress, duration);
}

}  // namespace Corvane::Engine::WidgetTweens
