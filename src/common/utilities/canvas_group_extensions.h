#pragma once

#include "common/names.h"
#include "engine/widgets/canvas_group.h"

namespace Corvane::Common::CanvasGroupExtensions {

/// Makes a group fully visible and touchable, or invisible and inert.
inline void SetActive(CanvasGroup& canvasGroup, bool isActive) {
    canvasGroup.alpha = isActive ? 1 : 0;
    canvasGroup.interactable = isActive;
    canvasGroup.blocksTouches = isActive;
}

}  // namespace Corvane::Common::CanvasGroupExtensions
