#include "common/pools/world_ui_pool_service.h"

#include <algorithm>

#include "common/behaviours/component_cache.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/canvas_group.h"

namespace Corvane::Common {

WorldUIPoolService::WorldUIPoolService() : _root(&Scenes::Create("World UI Pool")) {}

void WorldUIPoolService::Inject(Container& container) { container.Fill(_componentCache); }

SceneObject& WorldUIPoolService::Create(const Template& source, const Vector3& position, const Quaternion& rotation) {
    while (!_pool.empty() && !_pool.front()) _pool.pop_front();
    if (_pool.empty()) return Scenes::Instantiate(source, position, rotation, _root.get());

    SceneObject& object = *_pool.front();
    _pool.pop_front();
    SetAlpha(object, 1);
    return object;
}

void WorldUIPoolService::Destroy(SceneObject& object) {
    SetAlpha(object, 0);
    _pool.emplace_back(&object);
}

void WorldUIPoolService::Prewarm(const Template& source, int count) {
    std::vector<SceneObject*> objects;
    objects.reserve(std::max(count, 0));
    for (int i = 0; i < count; ++i) objects.push_back(&Create(source));
    for (SceneObject* object : objects) Destroy(*object);
}

void WorldUIPoolService::SetAlpha(SceneObject& object, float alpha) {
    auto* group = _componentCache->GetComponent<CanvasGroup>(object);
    if (!group) throw std::logic_error("The pooled object \"" + object.name() + "\" has no CanvasGroup");
    group->alpha = alpha;
}

}  // namespace Corvane::Common
