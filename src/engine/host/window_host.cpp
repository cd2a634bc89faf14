/*
 * Runs the game in an SDL window. Run asks the application for one frame after another and sleeps
 * until the next is due, while TakeEvents drains SDL's queue and Translate turns each event into
 * one of the engine's or drops it. Translating also changes the host's own state: the screen size,
 * the slots that number the fingers, and the pause flag that holds back Run and the sound. A pause
 * therefore ends only when TakeEvents is called.
 */
#include "engine/host/window_host.h"

#include <SDL.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <memory>
#include <random>
#include <thread>
#include <utility>

#include "engine/core/log.h"
#include "engine/host/application.h"

namespace Corvane::Engine {
namespace {

constexpr Vector2Int phoneSize{540, 960};
constexpr Vector2Int smallestSize{180, 240};
constexpr float phoneWidthInInches = 2.56f;
// System fingers are numbered from 1 upwards, so the mouse never shares an id with one.
constexpr int mouseFinger = 0;

std::optional<Key> KeyOf(SDL_Keycode code) {
    // Two codes may share a key, as Escape and the back key do. A code that isn't listed gives no
    // key, and its event is dropped.
    constexpr std::pair<SDL_Keycode, Key> keys[] = {
        {SDLK_ESCAPE, Key::Escape},       {SDLK_AC_BACK, Key::Escape}, {SDLK_BACKQUOTE, Key::Backquote},
        {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter}, {SDLK_TAB, Key::Tab},
        {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},         {SDLK_UP, Key::Up},          {SDLK_DOWN, Key::Down},
        {SDLK_HOME, Key::Home},           {SDLK_END, Key::End}};
    const auto found = std::ranges::find(keys, code, &std::pair<SDL_Keycode, Key>::first);
    return found == std::end(keys) ? std::nullopt : std::optional(found->second);
}

std::filesystem::path UserDataFolder(const std::string& title) {
    // SDL allocates the path, so SDL_free has to release it.
    const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath("Corvane", title.c_str()), SDL_free);
    if (!path) throw std::runtime_error(std::string("There is no folder to save in: ") + SDL_GetError());
    return path.get();
}

int ProcessorMegahertz() {
    int kilohertz = 0;
    // The file holds kilohertz, so 2400000 becomes 2400. Where it can't be opened, the result is
    // 0.
    std::ifstream("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq") >> kilohertz;
    return kilohertz / 1000;
}

}  // namespace

WindowHost::WindowHost(const WindowHostOptions& options)
    : _window(GlWindow::Kind::OnScreen, options.title, options.size.value_or(phoneSize)),
      _dataFolder(options.dataFolder.empty() ? UserDataFolder(options.title) : options.dataFolder) {
    std::error_code reportedOnFirstWrite;
    std::filesystem::create_directories(_dataFolder, reportedOnFirstWrite);

    // Otherwise SDL would also report a touch as a mouse click, or a click as a touch, and one
    // press would arrive as two fingers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front counts as a touch too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Has Android send the back key as SDLK_AC_BACK instead of leaving the app.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetWindowMinimumSize(_window.handle(), smallestSize.x, smallestSize.y);
    SDL_GL_SetSwapInterval(1);
    if (!options.size) FitToDisplay();
    // Read after the window is fitted, because ReadDeviceInfo works out the density from this
    // width.
    _screenSize = _window.pixelSize();
    ReadDeviceInfo();
}

void WindowHost::Run(Application& application) {
    Clock::time_point nextFrame = Clock::now();
    while (!application.isQuitting()) {
        // Nothing moves while the window is put away.
        if (_isPaused) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            SDL_PumpEvents();
            // Looks without taking anything, since the event that ends the pause must still reach
            // TakeEvents through a frame. SDL's end-of-poll marker lies outside the range, as one
            // left in the queue would pass for an event.
            if (!SDL_HasEvents(SDL_FIRSTEVENT, SDL_POLLSENTINEL - 1)) continue;
        }
        application.RunFrame();
        if (_targetFrameRate <= 0) continue;
        // Counts from the last due time, so small delays don't add up: at 60 frames a second the
        // due times lie about 16.7 ms apart. A time already past becomes now, so a slow frame
        // isn't followed by a burst of hurried ones.
        nextFrame = std::max(nextFrame + Clock::duration(std::chrono::seconds(1)) / _targetFrameRate, Clock::now());
        std::this_thread::sleep_until(nextFrame);
    }
}

double WindowHost::realTime() const { return std::chrono::duration<double>(Clock::now() - _start).count(); }

DateTime WindowHost::wallClock() const { return std::chrono::floor<TimeSpan>(std::chrono::system_clock::now()); }

TimeSpan WindowHost::utcOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff counts seconds east of UTC, with daylight saving included: 3600 is one hour ahead.
    return std::chrono::seconds(local.tm_gmtoff);
}

std::uint64_t WindowHost::randomSeed() const {
    std::random_device source;
    // The source yields fewer than 64 bits at a time, and the distribution joins several draws to
    // fill the seed.
    return std::uniform_int_distribution<std::uint64_t>()(source);
}

std::vector<HostEvent> WindowHost::TakeEvents() {
    std::vector<HostEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (auto translated = Translate(event)) events.push_back(std::move(*translated));
    }
    return events;
}

void WindowHost::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open " + url + ": " + SDL_GetError());
}

// The system only lets us choose between its own time-out and none.
void WindowHost::SetSleepTimeout(int seconds) { seconds < 0 ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

void WindowHost::ShowFrame() { SDL_GL_SwapWindow(_window.handle()); }

std::optional<HostEvent> WindowHost::Translate(const SDL_Event& event) {
    using enum TouchEvent::Phase;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            return MouseTouch(event.type == SDL_MOUSEBUTTONDOWN ? Down : Up, event.button.x, event.button.y);
        case SDL_MOUSEMOTION:
            // A mouse moves without a button held, but a finger that isn't down can't.
            if (!(event.motion.state & SDL_BUTTON_LMASK)) break;
            return MouseTouch(Move, event.motion.x, event.motion.y);
        case SDL_FINGERDOWN:
            return FingerTouch(Down, event);
        case SDL_FINGERMOTION:
            return FingerTouch(Move, event);
        case SDL_FINGERUP:
            return FingerTouch(Up, event);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Holding a key repeats SDL's key-down event. Only the first one passes, so one press
            // gives one KeyEvent.
            if (const auto key = KeyOf(event.key.keysym.sym); key && !event.key.repeat) {
                return KeyEvent{*key, event.type == SDL_KEYDOWN};
            }
            break;
        case SDL_TEXTINPUT:
            return TextEvent{event.text.text};
        case SDL_WINDOWEVENT:
            return TranslateWindowEvent(event.window.event);
        case SDL_APP_WILLENTERBACKGROUND:
            return SetPaused(true);
        case SDL_APP_DIDENTERFOREGROUND:
            return SetPaused(false);
        case SDL_APP_TERMINATING:
        case SDL_QUIT:
            return QuitEvent{};
    }
    return std::nullopt;
}

std::optional<HostEvent> WindowHost::TranslateWindowEvent(int kind) {
    switch (kind) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // No event is sent for this. The game sees the new size through screenSize().
            _screenSize = _window.pixelSize();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return FocusEvent{true};
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return FocusEvent{false};
        case SDL_WINDOWEVENT_MINIMIZED:
            return SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            return SetPaused(false);
    }
    return std::nullopt;
}

std::optional<HostEvent> WindowHost::SetPaused(bool isPaused) {
    // exchange stores the new state and returns the old one, so a second notice of the same state,
    // such as Shown after Restored, sends nothing.
    if (std::exchange(_isPaused, isPaused) == isPaused) return std::nullopt;
    _sound.SetPaused(isPaused);
    return PauseEvent{isPaused};
}

TouchEvent WindowHost::MouseTouch(TouchEvent::Phase phase, int x, int y) const {
    Vector2Int size;
    SDL_GetWindowSize(_window.handle(), &size.x, &size.y);
    // SDL counts window units from the top left, the game pixels from the bottom left. The half
    // aims at the middle of a unit: in a window 960 high, y 0 becomes 959.5 and y 959 becomes 0.5.
    // The result is then scaled from window units to pixels, with a size of at least 1 so that
    // nothing is divided by zero.
    return {phase, mouseFinger,
            Vector2(x + 0.5f, size.y - y - 0.5f) * Vector2(_screenSize) / Vector2(glm::max(size, 1))};
}

TouchEvent WindowHost::FingerTouch(TouchEvent::Phase phase, const SDL_Event& event) {
    const std::optional<std::int64_t> id = event.tfinger.fingerId;
    // Gives each system id the first free slot. Ids 70 and 71 become fingers 1 and 2; once 70
    // lifts, a new id 72 becomes finger 1 while 71 stays 2. A lifted finger's slot is emptied, not
    // erased, since erasing would renumber those after it.
    auto slot = std::ranges::find(_fingers, id);
    if (slot == _fingers.end()) slot = std::ranges::find(_fingers, std::optional<std::int64_t>());
    if (slot == _fingers.end()) slot = _fingers.emplace(slot);
    *slot = phase == TouchEvent::Phase::Up ? std::nullopt : id;
    return {phase, mouseFinger + 1 + static_cast<int>(slot - _fingers.begin()),
            Vector2(event.tfinger.x, 1 - event.tfinger.y) * Vector2(_screenSize)};
}

void WindowHost::FitToDisplay() {
    constexpr int roomForTitleBar = 60;
    SDL_Rect usable;
    // On failure the bounds hold nothing usable, so the window keeps its size.
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(_window.handle()), &usable) != 0) return;
    const int height = usable.h - roomForTitleBar;
    if (height >= phoneSize.y) return;
    // Keeps the phone's shape: 768 usable units leave a height of 708 and a width of 708 * 540 /
    // 960, which is 398.
    SDL_SetWindowSize(_window.handle(), height * phoneSize.x / phoneSize.y, height);
    SDL_SetWindowPosition(_window.handle(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void WindowHost::ReadDeviceInfo() {
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales->language) _deviceInfo.locale = locales->language;
        if (locales->language && locales->country) _deviceInfo.locale += std::string("_") + locales->country;
        SDL_free(locales);
    }
    const std::string system = SDL_GetPlatform();
    _deviceInfo = {.platform = system == "Android" ? Platform::Android
                               : system == "iOS"   ? Platform::IOS
                                                   : Platform::Linux,
                   .model = system,
                   .processorCount = SDL_GetCPUCount(),
                   .processorMegahertz = ProcessorMegahertz(),
                   .memoryMegabytes = SDL_GetSystemRAM(),
                   .graphicsDevice = _window.graphicsDevice(),
                   .dpi = _screenSize.x / phoneWidthInInches};

    // On a desktop the window stands in for a phone's screen, so the monitor's own density would mislead.
    float dpi = 0;
    // A failed or zero reading keeps the density worked out from the width, such as 1080 / 2.56,
    // about 422.
    if (_deviceInfo.platform != Platform::Linux && SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 && dpi > 0) {
        _deviceInfo.dpi = dpi;
    }
}

}  // namespace Corvane::Engine
