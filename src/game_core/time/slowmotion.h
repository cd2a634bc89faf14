#pragma once

#include "common/injection/config_installer.h"
#include "entity_model/entities.h"

namespace Corvane {

/// How the world slows down while the player does not act.
class SlowmotionConfig : public Asset {
public:
    bool isEnabled = false;
    bool isInversed = false;
    float minTimeScale = 1;
    float maxTimeScale = 1;
    float timeScaleFadeDownTime = 0;
    Curve timeScaleFadeDownCurve;
    float timeScaleFadeUpTime = 0;
    Curve timeScaleFadeUpCurve;

    void Fields(FieldList& fields) override;
    void Validate(const ContentNode& node) const override;
};

class SlowmotionInstaller : public ConfigInstaller<SlowmotionConfig> {};

/// Eases the time scale between its slow and its fast value.
class SlowmotionSystem final : public ExecuteSystem {
public:
    explicit SlowmotionSystem(Contexts& contexts);

    void Inject(Container& container) override { container.Fill(_config); }
    void Execute() override;

private:
    bool IsFastWanted() const;

    Contexts& _contexts;
    SlowmotionConfig* _config = nullptr;
    /// From 0, slow, to 1, fast.
    float _lastTimeScaleNormalized = 1;
    float _initMaximumDeltaTime;
};

}  // namespace Corvane
