#pragma once

#include "engine/tween/tween.h"
#include "game_core/views/view_binding.h"

namespace Corvane {

namespace Engine {
class MeshRenderer;
}
class AIService;

/// Makes a dropped orb hop to a place nearby. The hop lifts its first child; the way across the floor moves the
/// entity, so that the orb is pulled from where it is seen.
class PickupView : public Behaviour, public IComponentLink {
public:
    Ref<MeshRenderer> meshRenderer;

    void Fields(FieldList& fields) override;
    void Inject(Container& container) override;
    void Link(GameEntity* entity) override { _orb = entity; }

    void Animate();
    void StartDisappearing() { _blink.Restart(); }

protected:
    void OnCreate() override;
    void OnDisable() override { _move.Pause(); }

private:
    Vector3 FindLandingPoint(const Vector3& start) const;
    void MoveOrb(const Vector3& position);
    void SetAlpha(float alpha);

    AIService* _aiService = nullptr;
    EntityRef _orb;
    Tween _jump;
    Tween _fall;
    Tween _blink;
    Tween _move;
};

}  // namespace Corvane
