#include "ui/extras/sprite_animation.h"

#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"

namespace Pelux::Scripts {

using namespace Corvane::Engine;

void SpriteAnimation::Fields(FieldList& fields) {
    fields.Add("uvTieX", uvTieX, "Frames across").Add("uvTieY", uvTieY, "Frames down").Add("fps", fps);
    fields.Require("material", material).Add("startingFrame", startingFrame);
}

void SpriteAnimation::Validate(const ContentNode& node) const {
    node.Require(uvTieX > 0, "uvTieX", "must be at least 1");
    node.Require(uvTieY > 0, "uvTieY", "must be at least 1");
}

void SpriteAnimation::OnUpdate() {
    // Counted from the scene's load, so that a copy made later joins the cycle where the others are.
    const double sinceLoad = Time::preciseTime() - Scenes::LoadTimeOf(object());
    const int frame = startingFrame + TruncateToInt(sinceLoad * fps) % (uvTieX * uvTieY);
    if (std::exchange(_lastIndex, frame) == frame) return;

    // The texture does not repeat, so a starting frame that runs past the last row comes round to the first.
    const Vector2 cell(frame % uvTieX, uvTieY - 1 - frame / uvTieX % uvTieY);
    material->textureScale = 1.0f / Vector2(uvTieX, uvTieY);
    material->textureOffset = cell * material->textureScale;
}

}  // namespace Pelux::Scripts
