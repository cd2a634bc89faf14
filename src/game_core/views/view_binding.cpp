/*
 * Tags a view object with its entity's id, reusing the tag that the object already has.
 */
#include "game_core/views/view_binding.h"

namespace Corvane {

void EntityReference::Bind(SceneObject& object, const GameEntity& entity) {
    auto* reference = object.Find<EntityReference>();
    (reference ? *reference : object.Add<EntityReference>()).setEntityId(entity.id().value);
}

}  // namespace Corvane
