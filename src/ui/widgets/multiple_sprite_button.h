#pragma once

#include "common/names.h"
#include "engine/assets/fields.h"
#include "engine/render/texture.h"
#include "engine/widgets/image.h"

namespace Corvane {

/// Has the image on its object look enabled or disabled, while its button goes on taking taps.
class MultipleSpriteButton : public Behaviour {
public:
    enum class SpriteType { Normal, Disabled };

    const Sprite* normal = nullptr;
    const Sprite* disabled = nullptr;

    void Fields(FieldList& fields) override { fields.Require("normal", normal).Require("disabled", disabled); }
    void SetSprite(SpriteType type) { object().Get<Image>().sprite = type == SpriteType::Normal ? normal : disabled; }
};

}  // namespace Corvane
