/*
 * Opens a real window on a sample scene and prints a line to standard output for what arrives
 * there: a drawn size, a tap, the escape key, the quit. The reporting behaviour is added once the
 * scene is loaded, and the host then runs the application.
 */
#include <fmt/core.h>

#include <cstdio>

#include "engine/core/log.h"
#include "engine/host/application.h"
#include "engine/host/device.h"
#include "engine/host/input.h"
#include "engine/host/window_host.h"
#include "engine/render/graphics.h"
#include "engine/scene/scenes.h"

namespace Corvane::Testing {
namespace {

/// Prints what reaches the game from the real window.
class Reporter : public Behaviour {
    void OnUpdate() override {
        // Waits for triangles so that a size is reported only once something is drawn at it, and
        // again only when it changes.
        if (Graphics::statistics().triangles > 0 && Device::screenSize() != _size) {
            _size = Device::screenSize();
            fmt::print("drawing {}x{}\n", _size.x, _size.y);
        }
        for (const TouchEvent& touch : Input::touchEvents()) {
            const Vector2Int pixel = touch.position;
            if (touch.phase == TouchEvent::Phase::Up) fmt::print("tap {},{}\n", pixel.x, pixel.y);
        }
        if (Input::WasPressed(Key::Escape)) fmt::print("escape\n");
        // Output to a pipe is buffered, so without this a reader would get the lines late.
        std::fflush(stdout);
    }

    void OnApplicationQuit() override { fmt::print("quit\n"); }

    Vector2Int _size;
};

void Run(const char* contentFolder, const char* dataFolder) {
    WindowHost host({.title = "WindowProbe", .size = Vector2Int(360, 640), .dataFolder = dataFolder});
    Application application(host, {.contentFolders = {contentFolder}});
    Scenes::Load("SampleShowcase");
    Scenes::Create("Reporter").Add<Reporter>();
    host.Run(application);
}

}  // namespace
}  // namespace Corvane::Testing

// Takes the content folder, then the data folder. Exits with 2 on a wrong argument count and 1
// when Guard reports failure.
int main(int count, char** arguments) {
    if (count != 3) return 2;
    return Corvane::Engine::Log::Guard([&] { Corvane::Testing::Run(arguments[1], arguments[2]); }) ? 0 : 1;
}
