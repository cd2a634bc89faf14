#pragma once

#include <array>
#include <string>

#include "engine/render/tool_gui.h"

struct ImGuiInputTextCallbackData;

namespace Corvane::Engine {

/// The console on screen, while it is enabled: the log, the commands that match, and the command line with history
/// (up and down) and completion (tab).
class ConsoleWindow : public ToolWindow {
public:
    void OnToolGui() override;

protected:
    void OnEnable() override;

private:
    void DrawLog(float height);
    void DrawCommandLine();
    void DrawCommands();
    int Edit(ImGuiInputTextCallbackData& edit);

    std::array<char, 256> _line{};
    /// How many entries back in the history the line is.
    int _stepsBack = 0;
    bool _wantsKeyboard = false;
    int _framesToScrollDown = 0;
};

/// Opens the ConsoleWindow on its object at the backquote key or a touch with three fingers.
class ConsoleOpener : public Behaviour {
private:
    void OnUpdate() override;
};

/// Shows the frame rate and what the last frame drew, while it runs.
class FrameRateOverlay : public ToolWindow {
public:
    /// The name of the object whose first child holds the overlay.
    static constexpr const char* rootName = "FrameRate";

    void OnToolGui() override;
};

}  // namespace Corvane::Engine
