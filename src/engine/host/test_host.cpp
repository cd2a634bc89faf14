/*
 * Runs the game on a clock that is a plain counter and on events from a queue, in a temporary
 * folder unless one is given. A small offscreen window is made at the first call for graphics and
 * then kept.
 */
#include "engine/host/test_host.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace Corvane::Engine {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "boltyard-XXXXXX";
    // mkdtemp writes the real name over the X characters, so the string must be writable.
    if (!::mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

TestHost::TestHost(TestHostOptions options) : _options(std::move(options)) {
    // The member holds the temporary folder, so its files last as long as the host.
    if (_options.dataFolder.empty()) _options.dataFolder = _temporaryFolder.emplace().path();
    std::error_code reportedOnFirstWrite;
    std::filesystem::create_directories(_options.dataFolder, reportedOnFirstWrite);

    // A good phone, six and a half centimetres across.
    _deviceInfo = {.model = "Test host",
                   .processorCount = 8,
                   .processorMegahertz = 2400,
                   .memoryMegabytes = 8192,
                   .graphicsDevice = "None",
                   .dpi = static_cast<float>(std::max(_options.screenSize.x, 1)) / 2.56f};
}

void TestHost::OpenGraphics() {
    if (!_offscreenWindow) _offscreenWindow.emplace(GlWindow::Kind::Offscreen, "", Vector2Int(16));
}

DateTime TestHost::wallClock() const {
    // The set time plus the counter: after Advance(1.5) this reads 1.5 seconds later.
    return _options.wallClock + std::chrono::round<TimeSpan>(std::chrono::duration<double>(_realTime));
}

}  // namespace Corvane::Engine
