#pragma once

#include <deque>
#include <memory>
#include <optional>

#include "engine/core/service.h"
#include "engine/host/host.h"
#include "engine/render/graphics.h"
#include "engine/scene/behaviour.h"

struct ImGuiContext;

namespace Corvane::Engine {

class DrawList;

/// A developer tool that lays itself out with Dear ImGui in every frame while it runs.
/// A class that overrides OnEnable or OnDisable calls these too.
class ToolWindow : public Behaviour {
public:
    /// Runs before the updates and sees this frame's input, also that which the game will not get.
    virtual void OnToolGui() = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Feeds Dear ImGui with the engine's input and draws it over everything else. It costs nothing until a tool runs
/// and needs no graphics context. Its units are not pixels: the screen's shorter side is always 420 of them.
class ToolGui : public Service<ToolGui> {
public:
    ToolGui();
    ~ToolGui();

    static float pixelsPerUnit();

    /// Keeps the touches on a tool's window, and the keys typed into it, from the game.
    void RunFrame();

private:
    friend ToolWindow;

    void CreateContext();
    void FeedTouches();
    void FeedKeys();
    void Draw(DrawList& list) const;

    Roster<ToolWindow> _tools;
    ImGuiContext* _context = nullptr;
    std::unique_ptr<PixelTexture> _font;
    bool _hasFrame = false;
    /// A press and its release must arrive in different frames.
    std::deque<TouchEvent> _touches;
    std::deque<KeyEvent> _keys;
    std::optional<int> _finger;
};

}  // namespace Corvane::Engine
