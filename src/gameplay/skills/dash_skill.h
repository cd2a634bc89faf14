#pragma once

#include "engine/core/curve.h"
#include "engine/scene/layers.h"
#include "gameplay/skills/skill.h"

namespace Corvane {

/// A short rush that passes through enemies. A swipe or the button starts one along the curve; a sling dash has a
/// gesture and a bouncing path of its own.
class DashSkill : public Skill {
public:
    enum class DashType { Swipe, Sling };

    float distance = 0;
    /// In seconds. A sling dash takes it as its speed.
    float duration = 0;
    Curve dashingCurve;
    Skill* onDashFinishedSkill = nullptr;
    bool useOnDashFinishedSkill = false;
    bool ignoreDamageWhileDashing = false;
    bool reflectProjectiles = false;
    LayerMask bounceLayers;
    DashType dashType = DashType::Swipe;

    void Fields(FieldList& fields) override;
    void Validate(const ContentNode& node) const override;
    void Use(Contexts& contexts, GameEntity* user, GameEntity* skillEntity) const override;
};

constexpr auto EnumNames(DashSkill::DashType) { return std::array{"Swipe", "Sling"}; }

}  // namespace Corvane
