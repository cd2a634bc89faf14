#pragma once

#include "common/names.h"
#include "engine/tween/tween.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/image.h"

namespace Corvane {

/// A tab that rises and lights up when it is opened. Its rectangle stretches over the height of its parent.
class EquipmentTabButton : public Widget {
public:
    Ref<Image> activeImage;
    Ref<Image> inactiveImage;

    void Fields(FieldList& fields) override;

    Button& button() const { return object().Get<Button>(); }
    bool isOpen() const { return _isOpen; }
    void SetActive(bool isOpen);
    void SetAnimationProgress(float progress);

private:
    void OnCreate() override;
    void OnComplete();

    bool _isOpen = false;
    Tween _anim;
};

}  // namespace Corvane
