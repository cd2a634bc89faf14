#pragma once

#include <string>

#include "engine/core/math.h"

struct SDL_Window;

namespace Corvane::Engine {

/// A window with a current OpenGL ES 3.0 context. The constructor throws std::runtime_error when there can be none.
class GlWindow {
public:
    enum class Kind { OnScreen, Offscreen };

    GlWindow(Kind kind, const std::string& title, Vector2Int size);
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;
    ~GlWindow() { Close(); }

    SDL_Window* handle() const { return _window; }
    Vector2Int pixelSize() const;
    std::string graphicsDevice() const;

private:
    [[noreturn]] void Fail(const std::string& problem);
    void Close();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

}  // namespace Corvane::Engine
