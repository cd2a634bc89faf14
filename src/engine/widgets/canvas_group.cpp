/*
 * Exposes a group's opacity and its two touch switches to content as fields.
 */
#include "engine/widgets/canvas_group.h"

#include "engine/assets/fields.h"

namespace Corvane::Engine {

void CanvasGroup::Fields(FieldList& fields) {
    fields.Add("alpha", alpha).Add("interactable", interactable).Add("blocksTouches", blocksTouches);
}

}  // namespace Corvane::Engine
