#pragma once

#include <optional>
#include <vector>

#include "common/names.h"
#include "engine/widgets/pointer.h"
#include "engine/widgets/ui_rect.h"
#include "entity_model/entities.h"

namespace Corvane {

namespace Engine {
class LineRenderer;
}
class InputConfig;
class PlayerConfig;

/// Turns a press on the arena, a pull and a release into a sling dash, when the dash is of that type.
class SlingInputDetector : public Widget, public IDragHandler {
public:
    /// Marks the press, and points up along the pull.
    Ref<SceneObject> center;
    /// What a press must be over.
    LayerMask layerMask;

    void Fields(FieldList& fields) override;
    void Inject(Container& container) override;

    void OnGrab(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnRelease(const PointerEvent& event) override;

private:
    bool IsOverArena(Vector2 screenPoint) const;

    Contexts* _contexts = nullptr;
    InputConfig* _inputConfig = nullptr;
    PlayerConfig* _playerConfig = nullptr;
    std::optional<int> _finger;
};

/// Draws where the sling would send its robot, with one of the line renderers below it for each leg.
class DashLineView : public Behaviour {
public:
    void Inject(Container& container) override;

private:
    void OnLateUpdate() override;
    bool IsAiming() const;

    Contexts* _contexts = nullptr;
    InputConfig* _inputConfig = nullptr;
    PlayerConfig* _playerConfig = nullptr;
    std::vector<LineRenderer*> _lines;
    std::vector<Vector3> _path;
};

}  // namespace Corvane
