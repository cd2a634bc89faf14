#pragma once

#include <functional>

#include "common/names.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "entity_model/entities.h"

namespace Corvane {

namespace Common {
class ComponentCache;
class IObjectPoolService;
}  // namespace Common

/// For a bar beside a UIOrbTargetView: says where on it the flying orbs land.
class IUIOrbTargetAnchor {
public:
    virtual ~IUIOrbTargetAnchor() = default;
    /// From the position of the bar's object.
    virtual Vector2 GetOffsetPosition() = 0;
};

/// The image of a picked orb on its way to a counter.
class UIOrbParticleView : public Behaviour {
public:
    /// Flies there and fades out, then calls back.
    void MoveTo(const Vector3& position, std::function<void()> onComplete);

protected:
    void OnCreate() override;

private:
    void TweenComplete();

    Tween _moveTween;
    Tween _fadeTween;
    std::function<void()> _callback;
};

/// On a counter or bar of the HUD: flies an image to it from every picked orb of its kind.
class UIOrbTargetView : public Behaviour, public IPickupPickedListener {
public:
    Pickup* pickup = nullptr;
    Template* template_ = nullptr;
    Ref<SceneObject> particlesRoot;

    void Fields(FieldList& fields) override;
    void Inject(Container& container) override;
    void OnPickupPicked(GameEntity* picked) override;

private:
    IObjectPoolService* _objectPoolService = nullptr;
    ComponentCache* _componentCache = nullptr;
    IUIOrbTargetAnchor* _anchor = nullptr;
};

}  // namespace Corvane
