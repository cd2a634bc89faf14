#pragma once

#include <deque>

#include "common/pools/object_pool_service.h"

namespace Corvane::Common {

class ComponentCache;

/// A pool for objects with a CanvasGroup, which wait transparent instead of inactive. It has one queue, so it suits
/// one template: a waiting object is handed out whatever is asked for, and where it stands.
class WorldUIPoolService : public IObjectPoolService, public Injectable {
public:
    WorldUIPoolService();

    void Inject(Container& container) override;

    using IObjectPoolService::Create;
    SceneObject& Create(const Template& source, const Vector3& position, const Quaternion& rotation) override;
    void Destroy(SceneObject& object) override;
    void Prewarm(const Template& source, int count) override;
    void Prewarm(const PrewarmConfig& /*config*/) override {}

private:
    void SetAlpha(SceneObject& object, float alpha);

    Ref<SceneObject> _root;
    std::deque<Ref<SceneObject>> _pool;
    ComponentCache* _componentCache = nullptr;
};

}  // namespace Corvane::Common
