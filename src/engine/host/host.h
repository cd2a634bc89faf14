#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/enum_names.h"
#include "engine/core/math.h"

namespace Corvane::Engine {

class AudioOutput;

enum class Platform { Linux, Android, IOS };
constexpr auto EnumNames(Platform) { return std::array{"Linux", "Android", "IOS"}; }

/// The phone's back key arrives as Escape.
enum class Key { Escape, Backquote, Enter, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End };
constexpr auto EnumNames(Key) {
    return std::array{"Escape", "Backquote", "Enter", "Tab",  "Backspace", "Delete",
                      "Left",   "Right",     "Up",    "Down", "Home",      "End"};
}

/// One finger touching, moving or lifting. The position is in pixels from the bottom left.
struct TouchEvent {
    /// Cancel lifts a finger without its having tapped anything.
    enum class Phase { Down, Move, Up, Cancel };

    Phase phase = Phase::Down;
    int finger = 0;
    Vector2 position;
};

struct KeyEvent {
    Key key = Key::Escape;
    bool isDown = true;
};

struct TextEvent {
    std::string text;
};

struct FocusEvent {
    bool hasFocus = true;
};

struct PauseEvent {
    bool isPaused = true;
};

struct QuitEvent {};

using HostEvent = std::variant<TouchEvent, KeyEvent, TextEvent, FocusEvent, PauseEvent, QuitEvent>;

struct DeviceInfo {
    Platform platform = Platform::Linux;
    std::string model;
    /// Such as "de_DE".
    std::string locale = "en_US";
    int processorCount = 1;
    int processorMegahertz = 0;
    int memoryMegabytes = 0;
    std::string graphicsDevice;
    int graphicsMemoryMegabytes = 0;
    int shaderLevel = 30;
    bool isGraphicsMultiThreaded = false;
    /// Always positive.
    float dpi = 160;
};

/// The only door to the outside. The window host and the test host run the very same game.
class Host {
public:
    virtual ~Host() = default;

    /// Seconds since start-up.
    virtual double realTime() const = 0;
    /// The device's clock, in UTC. Its user can set it.
    virtual DateTime wallClock() const = 0;
    virtual TimeSpan utcOffset() const = 0;
    virtual std::uint64_t randomSeed() const = 0;

    /// What happened since the last call, in order.
    virtual std::vector<HostEvent> TakeEvents() = 0;

    virtual const DeviceInfo& deviceInfo() const = 0;
    virtual Vector2Int screenSize() const = 0;
    virtual const std::filesystem::path& dataFolder() const = 0;

    /// Null for a host that makes no sound.
    virtual AudioOutput* audioOutput() { return nullptr; }

    /// Whether anyone looks at the frames. When nobody does, one is drawn only if a picture of it is asked for.
    virtual bool showsFrames() const { return false; }
    /// Makes a graphics context current, for as long as the host lives. Throws when there can be none.
    virtual void OpenGraphics() = 0;
    virtual void ShowFrame() {}

    virtual void OpenUrl(const std::string& url) = 0;
    /// 0 or less lifts the cap.
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    virtual void SetSleepTimeout(int seconds) = 0;
};

}  // namespace Corvane::Engine
