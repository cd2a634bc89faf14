#pragma once

#include "common/names.h"
#include "engine/tween/tween.h"
#include "engine/widgets/image.h"

namespace Corvane {

/// Switches the image on its object on and off with a fade.
class FadeImage : public Behaviour {
public:
    float duration = 0.2f;

    void Fields(FieldList& fields) override;
    void SetEnabled(bool isShown);

private:
    void OnCreate() override;
    void OnComplete() { _image->setEnabled(_isShown); }

    Tween _tween;
    Ref<Image> _image;
    bool _isShown = false;
};

}  // namespace Corvane
