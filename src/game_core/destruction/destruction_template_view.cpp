/*
 * Schedules the given action to run once after lifeTime and keeps the handle, through which
 * OnDisable can still cancel it.
 */
#include "game_core/destruction/destruction_template_view.h"

#include "engine/assets/fields.h"

namespace Corvane {

void DestructionTemplateView::Fields(FieldList& fields) { fields.Add("lifeTime", lifeTime); }

void DestructionTemplateView::SetAndInvokeDestroyAction(std::function<void()> destroyAction) {
    _pendingCall = Routines::CallAfter(*this, lifeTime, std::move(destroyAction));
}

}  // namespace Corvane
