#pragma once

#include <utility>

#include "engine/host/gl_window.h"
#include "engine/host/host.h"

namespace Corvane::Engine {

struct TestHostOptions {
    /// Empty asks for a temporary folder, which goes with the host.
    std::filesystem::path dataFolder;
    std::uint64_t seed = 1;
    Vector2Int screenSize{540, 960};
    DateTime wallClock = std::chrono::sys_days(std::chrono::year(2030) / 1 / 15) + std::chrono::hours(12);
};

/// A folder that is removed, with all it holds, when this object dies.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

/// A host without a window, whose clock moves only when told and whose input is whatever it is sent.
class TestHost : public Host {
public:
    explicit TestHost(TestHostOptions options = {});

    void Advance(double seconds) { _realTime += seconds; }
    void ShiftWallClock(TimeSpan shift) { _options.wallClock += shift; }
    void Resize(Vector2Int size) { _options.screenSize = size; }
    /// The next frame receives it.
    void Send(HostEvent event) { _events.push_back(std::move(event)); }

    DeviceInfo& editableDeviceInfo() { return _deviceInfo; }
    const std::vector<std::string>& openedUrls() const { return _openedUrls; }
    int targetFrameRate() const { return _targetFrameRate; }

    double realTime() const override { return _realTime; }
    DateTime wallClock() const override;
    TimeSpan utcOffset() const override { return {}; }
    std::uint64_t randomSeed() const override { return _options.seed; }
    std::vector<HostEvent> TakeEvents() override { return std::exchange(_events, {}); }
    const DeviceInfo& deviceInfo() const override { return _deviceInfo; }
    Vector2Int screenSize() const override { return _options.screenSize; }
    const std::filesystem::path& dataFolder() const override { return _options.dataFolder; }
    void OpenGraphics() override;
    void OpenUrl(const std::string& url) override { _openedUrls.push_back(url); }
    void SetTargetFrameRate(int framesPerSecond) override { _targetFrameRate = framesPerSecond; }
    void SetSleepTimeout(int /*seconds*/) override {}

private:
    TestHostOptions _options;
    std::optional<TemporaryFolder> _temporaryFolder;
    std::optional<GlWindow> _offscreenWindow;
    DeviceInfo _deviceInfo;
    double _realTime = 0;
    std::vector<HostEvent> _events;
    std::vector<std::string> _openedUrls;
    int _targetFrameRate = 0;
};

}  // namespace Corvane::Engine
