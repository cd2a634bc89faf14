/*
 * Sets up frame rate, sleep timeout and graphics quality at start. The config matches the device
 * against its settings, SetQualityLevel stores the result in the game context, and a reactive
 * system passes the stored level on to Graphics. Code that wants another level goes through the
 * context too, so state and graphics stay in step.
 */
#include "game_core/time/quality.h"

#include "common/logging/cvn_logger.h"
#include "engine/host/device.h"
#include "engine/render/graphics.h"

namespace Corvane {
namespace {

constexpr int targetFrameRate = 60;
constexpr int sleepTimeoutSeconds = 30;

class SetTargetFramerateSystem final : public InitializeSystem {
    void Initialize() override { Device::SetTargetFrameRate(targetFrameRate); }
};

class InitQualitySystem final : public InitializeSystem {
public:
    explicit InitQualitySystem(Contexts& contexts) : _contexts(contexts) {}

    // Has to run before Initialize, which reads the config without a null check.
    void Inject(Container& container) override { container.Fill(_config); }

    void Initialize() override {
        Device::SetSleepTimeout(sleepTimeoutSeconds);
        // Must come before the last log line below, which reads the level back from the context.
        SetQualityLevel(_contexts.game, _config->GetQualityLevel(), QualitySource::SCRIPT);

        const DeviceInfo& device = Device::info();
        CvnLogger::Log(FormatText(
            "Device: {0}, Processor count: {1}, CPU speed: {2}, Memory: {3}, GPU: {4}, GPU memory: {5}, DPI: {6}, "
            "ShaderLevel: {7}, GraphicsMultiThreaded: {8}, ",
            device.model, device.processorCount, device.processorMegahertz, device.memoryMegabytes,
            device.graphicsDevice, device.graphicsMemoryMegabytes, device.dpi, device.shaderLevel,
            device.isGraphicsMultiThreaded));
        CvnLogger::Log(FormatText("Initial quality is {0}", NameOf(_contexts.game.qualityLevel().value)));
    }

private:
    Contexts& _contexts;
    QualityConfig* _config = nullptr;
};

class SetQualitySystem final : public GameReactiveSystem {
public:
    explicit SetQualitySystem(Contexts& contexts) : GameReactiveSystem(contexts, GameMatcher::QualityLevel) {}

private:
    bool Filter(GameEntity* entity) const override { return entity->hasQualityLevel(); }

    void Execute(std::span<GameEntity* const> entities) override {
        const QualityLevel level = entities.front()->qualityLevel().value;
        // Graphics indexes start one below the level's number: 3 becomes 2. The clamp keeps 0 at
        // index 0 and holds high numbers to the last index.
        Graphics::setQualityLevel(std::clamp(static_cast<int>(level) - 1, 0, Graphics::qualityLevelCount - 1));
        CvnLogger::Log(FormatText("Setting quality level: {0}", NameOf(level)));
    }
};

}  // namespace

void QualitySetting::Fields(FieldList& fields) {
    fields.Require("level", level)
        .Add("gpuModels", gpuModels, "Graphics devices that get this level outright")
        .Add("minMemory", minMemory, "In megabytes")
        .Add("minCpuCount", minCpuCount);
}

void QualityConfig::Fields(FieldList& fields) { fields.Add("androidLevels", androidLevels); }

// GetQualityLevel relies on this ascending order. Settings with equal levels keep the order they
// were loaded in.
void QualityConfig::OnLoaded() { std::ranges::stable_sort(androidLevels, {}, &QualitySetting::level); }

QualityLevel QualityConfig::GetQualityLevel() const {
    const DeviceInfo& device = Device::info();
    // Stays the answer when no setting matches.
    QualityLevel result = QualityLevel::FASTEST;
    for (const QualitySetting& setting : androidLevels) {
        // The name must match exactly, and a match ends the search without a look at the minimums.
        if (std::ranges::count(setting.gpuModels, device.graphicsDevice) > 0) return setting.level;
        if (device.memoryMegabytes >= setting.minMemory && device.processorCount >= setting.minCpuCount) {
            // The search goes on after a hit or a miss. With minimums of 2000 and 4000 megabytes,
            // a device with 3000 and enough processors keeps the first level; a setting without
            // minimums fits any device.
            result = setting.level;
        }
    }
    return result;
}

void SetQualityLevel(GameContext& game, QualityLevel newLevel, QualitySource source) {
    game.ReplaceQualityLevel(newLevel);
    // The source sits on the entity that holds the level, so the level has to be written first.
    game.qualityLevelEntity()->ReplaceQualitySource(source);
}

QualitySystem::QualitySystem(Contexts& contexts) {
    Add<SetTargetFramerateSystem>();
    Add<InitQualitySystem>(contexts);
    Add<SetQualitySystem>(contexts);
}

}  // namespace Corvane
