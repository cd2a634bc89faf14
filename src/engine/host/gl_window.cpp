#include "engine/host/gl_window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <stdexcept>
#include <string_view>

namespace Corvane::Engine {

GlWindow::GlWindow(Kind kind, const std::string& title, Vector2Int size) {
    const bool isOffscreen = kind == Kind::Offscreen;
    if (isOffscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody would read the quit event that the signals are turned into.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail(std::string("There is no display: ") + SDL_GetError());

    // Without a display SDL falls back on a driver that shows nothing, which is only right when it was asked for.
    // SDL takes an empty choice for none, and so does this.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if ((driver == "offscreen" || driver == "dummy") && (!chosen || !*chosen)) {
        Fail("There is no display to open a window on");
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const Uint32 flags = isOffscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | flags);
    if (!_window) Fail(std::string("Cannot open a window: ") + SDL_GetError());
    _context = SDL_GL_CreateContext(_window);
    if (!_context) Fail(std::string("OpenGL ES 3.0 is not available: ") + SDL_GetError());
}

Vector2Int GlWindow::pixelSize() const {
    Vector2Int size;
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return glm::max(size, 1);
}

std::string GlWindow::graphicsDevice() const {
    const GLubyte* text = glGetString(GL_RENDERER);
    const std::string name = text ? reinterpret_cast<const char*>(text) : "";
    // Desktop drivers add their versions in brackets, which would keep content from listing the device.
    return name.ends_with(')') ? name.substr(0, name.rfind(" (")) : name;
}

void GlWindow::Fail(const std::string& problem) {
    Close();
    throw std::runtime_error(problem);
}

void GlWindow::Close() {
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);
}

}  // namespace Corvane::Engine
