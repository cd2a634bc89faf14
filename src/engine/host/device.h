#pragma once

#include "engine/core/service.h"
#include "engine/host/host.h"

namespace Corvane::Engine {

/// What the game may ask of the device that it runs on.
class Device : public Service<Device> {
public:
    explicit Device(Host& host) : _host(host) {}

    static const DeviceInfo& info() { return current()._host.deviceInfo(); }
    /// In pixels.
    static Vector2Int screenSize() { return current()._host.screenSize(); }
    static const std::filesystem::path& dataFolder() { return current()._host.dataFolder(); }

    /// The local date and time as the device has it.
    static DateTime localTime() { return utcTime() + utcOffset(); }
    static TimeSpan utcOffset() { return current()._host.utcOffset(); }
    static DateTime utcTime() { return current()._host.wallClock(); }

    static void OpenUrl(const std::string& url) { current()._host.OpenUrl(url); }
    static void SetTargetFrameRate(int framesPerSecond) { current()._host.SetTargetFrameRate(framesPerSecond); }
    static void SetSleepTimeout(int seconds) { current()._host.SetSleepTimeout(seconds); }

    /// Ends the application after this frame.
    static void Quit() { current()._isQuitting = true; }
    static bool isQuitting() { return current()._isQuitting; }

private:
    Host& _host;
    bool _isQuitting = false;
};

}  // namespace Corvane::Engine
