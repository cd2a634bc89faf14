#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/host/application.h"
#include "engine/host/test_host.h"
#include "entity_model/entities.h"

namespace Corvane::Playtest {

/// A command that could not be carried out.
class PlaytestError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The hands and the clock of a player at the running game. Points are pixels from the bottom left.
class Driver {
public:
    Driver(TestHost& host, Application& application, double frameTime = 0.02)
        : _host(host), _application(application), _frameTime(frameTime) {}

    TestHost& host() { return _host; }
    double frameTime() const { return _frameTime; }
    /// How often the player has been killed in the frames run here.
    int deaths() const { return _deaths; }
    bool hasQuit() const { return _application.isQuitting(); }

    /// Null while the game boots or restarts.
    static Contexts* contexts();

    /// Once the game has quit, frames no longer run.
    void RunFrame(double seconds);
    void RunFrames(int count = 1);
    /// Runs until a room stands and the interface is up.
    void AwaitRoom();

    /// These two run no frame: the next one receives the touch.
    void Send(TouchEvent::Phase phase, Vector2 point, int finger) { _host.Send(TouchEvent{phase, finger, point}); }
    void SendTap(Vector2 point, int finger);
    /// Sends a finger's event and runs the frame that receives it.
    void Touch(TouchEvent::Phase phase, Vector2 point, int finger);
    void TapAt(Vector2 point, int finger);
    /// Taps the centre of the visible object of that name. Fails when there is none or something else is in the way.
    void Tap(const std::string& name);
    void PressBack();
    void SetFocus(bool hasFocus);
    /// Runs a console command and the frame after it; after a restart, also until the new room stands.
    void RunCommand(const std::string& line);

private:
    TestHost& _host;
    Application& _application;
    double _frameTime;
    int _deaths = 0;
    bool _wasKilled = false;
};

/// Where a touch reaches the visible interface object of that name; nothing when none does.
std::optional<Vector2> TouchPointOf(const std::string& name);
std::optional<Vector2> TouchPointOf(SceneObject& object);

}  // namespace Corvane::Playtest
