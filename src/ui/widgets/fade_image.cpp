/*
 * Fades an image in or out and leaves it enabled only if it was last asked to show.
 */
#include "ui/widgets/fade_image.h"

#include "engine/assets/fields.h"
#include "engine/widgets/widget_tweens.h"

namespace Corvane {

void FadeImage::Fields(FieldList& fields) { fields.Add("duration", duration); }

void FadeImage::SetEnabled(bool isShown) {
    // A repeated request stops here, so it does not restart a fade already under way.
    if (std::exchange(_isShown, isShown) == isShown) return;
    // Needed for fading out as well: the image has to draw until OnComplete switches it off.
    _image->setEnabled(true);
    _tween.RestartToward(isShown ? 1.0f : 0.0f);
}

void FadeImage::OnCreate() {
    _image = &object().Get<Image>();
    _isShown = _image->isEnabled();
    _tween = WidgetTweens::Fade(*_image, 1, duration).Unscaled().Kept().OnComplete([this] { OnComplete(); }).Pause();
}

}  // namespace Corvane
