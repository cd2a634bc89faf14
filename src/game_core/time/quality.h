#pragma once

#include <string>
#include <vector>

#include "common/injection/config_installer.h"
#include "game_core/loop/injectable_feature.h"

namespace Corvane {

/// What a device needs for one quality level.
struct QualitySetting {
    QualityLevel level = QualityLevel::FASTEST;
    std::vector<std::string> gpuModels;
    int minMemory = 0;
    int minCpuCount = 0;

    void Fields(FieldList& fields);
};

/// Which devices get which quality level.
class QualityConfig : public Asset {
public:
    std::vector<QualitySetting> androidLevels;

    void Fields(FieldList& fields) override;
    void OnLoaded() override;

    /// The highest level whose minimums the device meets, unless a level up to that one lists its graphics device.
    QualityLevel GetQualityLevel() const;
};

class QualityInstaller : public ConfigInstaller<QualityConfig> {};

void SetQualityLevel(GameContext& game, QualityLevel newLevel, QualitySource source);

/// Sets the frame rate, picks the device's quality level and applies every change of it.
class QualitySystem final : public InjectableFeature {
public:
    explicit QualitySystem(Contexts& contexts);
};

}  // namespace Corvane
