/*
 * Feeds input events to a hosted game and moves its clock by hand. Input is queued on the host and
 * takes effect in the next frame, so most actions here send events and then run frames. RunFrame
 * is the single place where time advances and deaths are counted. Game contexts are looked up anew
 * on each use, since a restart replaces them.
 */
#include "playtest/driver.h"

#include <fmt/core.h>

#include "engine/console/console.h"
#include "engine/injection/container.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/ui_rect.h"
#include "engine/widgets/widgets.h"
#include "game_core/boot/boot_strapper.h"

namespace Corvane::Playtest {
namespace {

// Apart from the fingers that scripts, the bot and the monkey hold down.
constexpr int tappingFinger = 99;

// An object counts as within itself.
bool IsWithin(const SceneObject* inner, const SceneObject* outer) {
    while (inner && inner != outer) inner = inner->parent();
    return inner != nullptr;
}

}  // namespace

Contexts* Driver::contexts() {
    const std::vector<Contexts*> bound = Scenes::container().ResolveAll<Contexts>();
    return bound.empty() ? nullptr : bound.front();
}

void Driver::RunFrame(double seconds) {
    if (hasQuit()) return;
    // The clock moves first, so the frame already sees the new time.
    _host.Advance(seconds);
    _application.RunFrame();

    const Contexts* running = contexts();
    const GameEntity* player = running ? running->game.playerEntity() : nullptr;
    const bool isKilled = player && player->isKilled();
    // Counts the change to killed, not the state: a player who lies dead for fifty frames is one
    // death.
    if (isKilled && !_wasKilled) ++_deaths;
    _wasKilled = isKilled;
}

void Driver::RunFrames(int count) {
    for (int i = 0; i < count && !hasQuit(); ++i) RunFrame(_frameTime);
}

void Driver::AwaitRoom() {
    // Seconds of stepped game time, not real time: about a thousand frames at 0.02. After a quit
    // no frame runs, but the sum still grows, so the wait ends in the error.
    constexpr double patience = 20;
    const auto stands = [] {
        return contexts() && contexts()->game.hasLoadedMapName() && !Scenes::Find<BootStrapper>();
    };
    for (double waited = 0; !stands(); waited += _frameTime) {
        if (waited > patience) throw PlaytestError("no room was loaded");
        RunFrames();
    }
    // The tick after a load links the room and places the player in it.
    RunFrames(TruncateToInt(std::ceil(0.04 / _frameTime)));
}

// Both events reach the same frame, whereas TapAt spreads them over two.
void Driver::SendTap(Vector2 point, int finger) {
    Send(TouchEvent::Phase::Down, point, finger);
    Send(TouchEvent::Phase::Up, point, finger);
}

void Driver::Touch(TouchEvent::Phase phase, Vector2 point, int finger) {
    Send(phase, point, finger);
    RunFrames();
}

void Driver::TapAt(Vector2 point, int finger) {
    Touch(TouchEvent::Phase::Down, point, finger);
    Touch(TouchEvent::Phase::Up, point, finger);
}

void Driver::Tap(const std::string& name) {
    UIRect* rect = Widgets::FindVisible(name);
    if (!rect) throw PlaytestError(fmt::format("no visible interface object is named \"{}\"", name));
    // Checked before touching, so that a covered object fails with the name of what covers it
    // instead of pressing that.
    if (!TouchPointOf(rect->object())) {
        const SceneObject* hit = Widgets::HitTest(rect->screenCenter());
        throw PlaytestError(fmt::format("the touch on \"{}\" is taken by {}", name, hit ? hit->name() : "nothing"));
    }
    TapAt(rect->screenCenter(), tappingFinger);
}

void Driver::PressBack() {
    _host.Send(KeyEvent{Key::Escape, true});
    _host.Send(KeyEvent{Key::Escape, false});
    RunFrames();
}

// In the order in which a phone reports it.
void Driver::SetFocus(bool hasFocus) {
    // Coming back, the game is resumed before it gains focus; leaving, it loses focus before it is
    // paused.
    if (hasFocus) _host.Send(PauseEvent{false});
    _host.Send(FocusEvent{hasFocus});
    if (!hasFocus) _host.Send(PauseEvent{true});
    RunFrames();
}

void Driver::RunCommand(const std::string& line) {
    Console::Execute(line);
    RunFrames();
    // No contexts after the frame means that the command set off a restart.
    if (!contexts()) AwaitRoom();
}

std::optional<Vector2> TouchPointOf(const std::string& name) {
    UIRect* rect = Widgets::FindVisible(name);
    return rect ? TouchPointOf(rect->object()) : std::nullopt;
}

// A button's own label counts as the button.
std::optional<Vector2> TouchPointOf(SceneObject& object) {
    UIRect& rect = UIRect::Of(object);
    if (!Widgets::IsVisible(rect)) return std::nullopt;
    const SceneObject* target = Widgets::TouchTarget(rect.screenCenter());
    // Either the touch lands on a child of the object, or the object is itself a part, such as a
    // label, of what takes the touch.
    if (!target || !(IsWithin(target, &object) || IsWithin(&object, target))) return std::nullopt;
    return rect.screenCenter();
}

}  // namespace Corvane::Playtest
