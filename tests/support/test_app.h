#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/assets/asset_library.h"
#include "engine/host/application.h"
#include "engine/host/test_host.h"
#include "engine/scene/scenes.h"
#include "support/log_capture.h"

namespace Corvane::Testing {

/// Content for one test: file name to text.
using ContentFiles = std::map<std::string, std::string>;

struct TestAppOptions {
    ContentFiles files;
    std::function<void(TypeRegistry&)> registerTypes;
    /// Folders of content under the files, which replace their namesakes.
    std::vector<std::filesystem::path> contentFolders;
    TestHostOptions host;
    double frameTime = 0.02;
};

/// The real engine on the test host. An error logged and not taken from log() fails the test.
class TestApp {
public:
    explicit TestApp(TestAppOptions options = {});

    TestHost& host() { return _host; }
    LogCapture& log() { return _log; }
    Application& application() { return *_application; }

    void RunFrame(double seconds);
    void RunFrames(int count = 1);
    void RunFor(double seconds);
    /// Runs frames until the condition holds; false when it still does not after that many seconds.
    bool RunUntil(const std::function<bool()>& condition, double seconds = 10);

    /// Loads a scene, which takes one frame.
    void Load(const std::string& scene);
    SceneObject& Instantiate(const std::string& templateName, const Vector3& position = {});
    /// The object of that name, active or not; throws when there is none.
    SceneObject& Named(const std::string& name);

    /// Sends a touch, in pixels from the bottom left, and runs the frame that receives it.
    void Touch(TouchEvent::Phase phase, Vector2 position, int finger = 0);
    void Tap(Vector2 position, int finger = 0);
    void Press(Key key);

    /// Quits as a player would.
    void Quit() { _application.reset(); }
    /// Quits if need be and starts again with the same data folder.
    void Reboot();

private:
    LogCapture _log;
    TemporaryFolder _content;
    TestHost _host;
    ApplicationOptions _options;
    double _frameTime;
    std::optional<Application> _application;
};

}  // namespace Corvane::Testing
