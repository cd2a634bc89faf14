/*
 * Runs the application on a test host whose clock moves only as frames are run. Input is sent to
 * the host first and a frame is run after it, so a call returns once the game has had the chance
 * to react. Times in seconds are turned into whole frames of a fixed length.
 */
#include "support/test_app.h"

#include <fstream>

namespace Corvane::Testing {

TestApp::TestApp(TestAppOptions options) : _host(std::move(options.host)), _frameTime(options.frameTime) {
    for (const auto& [name, text] : options.files) std::ofstream(_content.path() / name) << text;
    _options.contentFolders = std::move(options.contentFolders);
    _options.contentFolders.push_back(_content.path());
    _options.registerTypes = std::move(options.registerTypes);
    Reboot();
}

void TestApp::RunFrame(double seconds) {
    _host.Advance(seconds);
    _application->RunFrame();
}

void TestApp::RunFrames(int count) {
    for (int i = 0; i < count; ++i) RunFrame(_frameTime);
}

// Rounds to the nearest frame, so that an inexact quotient costs none: 0.3 seconds at 0.02 make 15
// frames.
void TestApp::RunFor(double seconds) { RunFrames(RoundToInt(seconds / _frameTime)); }

// The condition is tested before the first frame and again after the last. With 0.04 seconds at
// 0.02 a frame, two frames run and the condition is tested three times; if it holds at once, no
// frame runs.
bool TestApp::RunUntil(const std::function<bool()>& condition, double seconds) {
    for (int frames = RoundToInt(seconds / _frameTime); !condition(); --frames) {
        if (frames <= 0) return false;
        RunFrames();
    }
    return true;
}

void TestApp::Load(const std::string& scene) {
    const SceneOperation load = Scenes::Load(scene);
    RunUntil([&] { return load.isDone(); });
}

SceneObject& TestApp::Instantiate(const std::string& templateName, const Vector3& position) {
    const Template& source = AssetLibrary::Get<Template>(templateName);
    return Scenes::Instantiate(source, position, source.original().transform().localRotation());
}

SceneObject& TestApp::Named(const std::string& name) {
    SceneObject* object = Scenes::FindByName(name);
    // Inactive objects come second, so an active one wins over an inactive namesake.
    if (!object) object = Scenes::FindByName(name, Inactive::Include);
    if (!object) throw std::logic_error("No object is named " + name);
    return *object;
}

void TestApp::Touch(TouchEvent::Phase phase, Vector2 position, int finger) {
    _host.Send(TouchEvent{phase, finger, position});
    RunFrames();
}

void TestApp::Tap(Vector2 position, int finger) {
    Touch(TouchEvent::Phase::Down, position, finger);
    Touch(TouchEvent::Phase::Up, position, finger);
}

void TestApp::Press(Key key) {
    _host.Send(KeyEvent{key, true});
    // Both events go out before the frame, so the key is pressed and released within one.
    _host.Send(KeyEvent{key, false});
    RunFrames();
}

void TestApp::Reboot() {
    Quit();
    _application.emplace(_host, _options);
}

}  // namespace Corvane::Testing
