#pragma once

#include <chrono>
#include <optional>

#include "engine/host/gl_window.h"
#include "engine/host/host.h"
#include "engine/host/sound_device.h"

union SDL_Event;

namespace Corvane::Engine {

class Application;

struct WindowHostOptions {
    /// Also names the user's data folder.
    std::string title = "Boltyard";
    /// Without one the window has a phone's shape and fits the display.
    std::optional<Vector2Int> size;
    /// Empty asks for the user's own.
    std::filesystem::path dataFolder;
};

/// The host that players get: a resizable window, touches with the mouse as one finger, the real clocks and sound.
/// SIGINT and SIGTERM arrive as a request to quit.
class WindowHost : public Host {
public:
    /// Throws std::runtime_error, with a message for the player, when there is no display.
    explicit WindowHost(const WindowHostOptions& options);

    /// Runs frames until the application quits.
    void Run(Application& application);

    double realTime() const override;
    DateTime wallClock() const override;
    TimeSpan utcOffset() const override;
    std::uint64_t randomSeed() const override;
    std::vector<HostEvent> TakeEvents() override;
    const DeviceInfo& deviceInfo() const override { return _deviceInfo; }
    Vector2Int screenSize() const override { return _screenSize; }
    const std::filesystem::path& dataFolder() const override { return _dataFolder; }
    void OpenUrl(const std::string& url) override;
    void SetTargetFrameRate(int framesPerSecond) override { _targetFrameRate = framesPerSecond; }
    void SetSleepTimeout(int seconds) override;

    AudioOutput* audioOutput() override { return &_sound; }
    bool showsFrames() const override { return !_isPaused; }
    void OpenGraphics() override {}
    void ShowFrame() override;

private:
    using Clock = std::chrono::steady_clock;

    std::optional<HostEvent> Translate(const SDL_Event& event);
    std::optional<HostEvent> TranslateWindowEvent(int kind);
    std::optional<HostEvent> SetPaused(bool isPaused);
    TouchEvent MouseTouch(TouchEvent::Phase phase, int x, int y) const;
    TouchEvent FingerTouch(TouchEvent::Phase phase, const SDL_Event& event);
    void FitToDisplay();
    void ReadDeviceInfo();

    GlWindow _window;
    SoundDevice _sound;
    std::filesystem::path _dataFolder;
    DeviceInfo _deviceInfo;
    Vector2Int _screenSize;
    Clock::time_point _start = Clock::now();
    int _targetFrameRate = 60;
    bool _isPaused = false;
    /// The system's id of each finger that is down, at the position of ours less one.
    std::vector<std::optional<std::int64_t>> _fingers;
};

}  // namespace Corvane::Engine
