/*
 * Draws the console with ImGui, opens it on a key or touch, and shows a small frame rate box. A
 * pass draws the log, then the command line, then the matching commands, so the list reflects what
 * was typed in the same pass. The typed text lives in _line, and ImGui calls Edit from within
 * InputText for completion, history and character filtering. _wantsKeyboard and
 * _framesToScrollDown carry requests over to later drawing.
 */
#include "engine/console/console_window.h"

#include <imgui.h>

#include <algorithm>
#include <utility>

#include "engine/console/console.h"
#include "engine/host/input.h"

namespace Corvane::Engine {
namespace {

ImVec4 ColorOf(LogLevel level) {
    if (level == LogLevel::Error) return {1, 0.4f, 0.35f, 1};
    if (level == LogLevel::Warning) return {1, 0.8f, 0.3f, 1};
    return ImGui::GetStyleColorVec4(ImGuiCol_Text);
}

// Needs at least one line. Each line cuts the result at the first difference: "give gold" and
// "give gems" leave "give g".
std::string CommonStart(const std::vector<std::string>& lines) {
    std::string common = lines.front();
    for (const std::string& line : lines) common.erase(std::ranges::mismatch(common, line).in1, common.end());
    return common;
}

void Replace(ImGuiInputTextCallbackData& edit, const std::string& text) {
    edit.DeleteChars(0, edit.BufTextLen);
    edit.InsertChars(0, text.c_str());
}

}  // namespace

void ConsoleWindow::OnEnable() {
    ToolWindow::OnEnable();
    _wantsKeyboard = true;
    _framesToScrollDown = 2;
}

void ConsoleWindow::OnToolGui() {
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({screen.x, screen.y * 0.6f});
    bool isOpen = !Input::WasPressed(Key::Backquote) && !Input::WasPressed(Key::Escape);
    ImGui::Begin("Console", &isOpen, ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse);
    DrawLog(screen.y * 0.3f);
    DrawCommandLine();
    DrawCommands();
    ImGui::End();

    // Begin also clears isOpen when the close button is clicked. Closing waits until after End,
    // which ImGui needs for every Begin.
    if (isOpen) return;
    setEnabled(false);
    Input::Swallow();
}

void ConsoleWindow::DrawLog(float height) {
    ImGui::BeginChild("Log", {0, height}, true);
    for (const Console::Line& line : Console::log()) {
        ImGui::PushStyleColor(ImGuiCol_Text, ColorOf(line.level));
        // Passed through %s so that a percent sign in a log line is not read as a format.
        ImGui::TextWrapped("%s", line.text.c_str());
        ImGui::PopStyleColor();
    }
    // The new lines are measured only a frame later.
    if (_framesToScrollDown > 0 || ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1);
    // Once the count is used up, the view follows new lines only while it is already at the
    // bottom, so a reader who scrolled up is left in place.
    _framesToScrollDown = std::max(_framesToScrollDown - 1, 0);
    ImGui::EndChild();
}

void ConsoleWindow::DrawCommandLine() {
    constexpr ImGuiInputTextFlags flags = ImGuiInputTextFlags_EnterReturnsTrue | ImGuiInputTextFlags_CallbackHistory |
                                          ImGuiInputTextFlags_CallbackCompletion |
                                          ImGuiInputTextFlags_CallbackCharFilter | ImGuiInputTextFlags_CallbackAlways;
    const auto edit = [](ImGuiInputTextCallbackData* data) {
        return static_cast<ConsoleWindow*>(data->UserData)->Edit(*data);
    };
    // The focus call acts on the next widget, so it comes before InputText; the exchange makes it
    // ask once.
    if (std::exchange(_wantsKeyboard, false)) ImGui::SetKeyboardFocusHere();
    ImGui::SetNextItemWidth(-ImGui::GetFrameHeight() * 2);
    const bool isEntered = ImGui::InputText("##Line", _line.data(), _line.size(), flags, edit, this);
    ImGui::SameLine();
    // Button stands first so that it is drawn even in the frame in which Enter is pressed.
    if (!ImGui::Button("Run") && !isEntered) return;

    // The line is emptied before the command runs; the old text lives in a temporary until the end
    // of this statement.
    Console::Execute(std::exchange(_line, {}).data());
    _stepsBack = 0;
    _wantsKeyboard = true;
    _framesToScrollDown = 2;
}

void ConsoleWindow::DrawCommands() {
    const std::string_view line = _line.data();
    const std::vector<std::string> values = Console::Completions(line);
    // With a blank in the line, such as "load a", the values that fit are listed; without one, or
    // when none fit, the usages that match the first word are.
    const bool offersValues = line.find(' ') != std::string_view::npos && !values.empty();

    ImGui::BeginChild("Commands");
    for (const std::string& entry : offersValues ? values : Console::Usages(line.substr(0, line.find(' ')))) {
        if (!ImGui::Selectable(entry.c_str())) continue;
        _line = {};
        // Keeps what comes before the first parameter: "give <item>" puts "give " in the line.
        // Without a '<' the buffer size is the limit, and the last zero of the cleared array ends
        // the text.
        entry.copy(_line.data(), std::min(entry.find('<'), _line.size() - 1));
        _wantsKeyboard = true;
    }
    ImGui::EndChild();
}

int ConsoleWindow::Edit(ImGuiInputTextCallbackData& edit) {
    // Returning 1 drops the character, so the key that opens and closes the console is not typed
    // into the line.
    if (edit.EventFlag == ImGuiInputTextFlags_CallbackCharFilter) return edit.EventChar == '`' ? 1 : 0;

    if (edit.EventFlag == ImGuiInputTextFlags_CallbackCompletion) {
        const std::vector<std::string> lines = Console::Completions(edit.Buf);
        if (!lines.empty()) Replace(edit, lines.size() == 1 ? lines.front() + " " : CommonStart(lines));
    } else if (edit.EventFlag == ImGuiInputTextFlags_CallbackHistory) {
        const std::vector<std::string>& history = Console::history();
        const int step = edit.EventKey == ImGuiKey_UpArrow ? 1 : -1;
        // 0 is the empty line, 1 the newest entry and history.size() the oldest, which keeps the
        // index below in range.
        _stepsBack = std::clamp(_stepsBack + step, 0, static_cast<int>(history.size()));
        Replace(edit, _stepsBack == 0 ? "" : history[history.size() - _stepsBack]);
    } else if (edit.HasSelection() && !ImGui::IsMouseDown(0)) {
        // Taking the keyboard selects the line, and the first key would then replace a picked command.
        edit.CursorPos = edit.SelectionStart = edit.SelectionEnd = edit.BufTextLen;
    }
    return 0;
}

void ConsoleOpener::OnUpdate() {
    const auto isDown = [](const TouchEvent& touch) { return touch.phase == TouchEvent::Phase::Down; };
    // The Down event limits this to frames in which a finger lands, so three resting fingers do
    // not keep opening it.
    const bool isThirdFinger = Input::fingers().size() == 3 && std::ranges::any_of(Input::touchEvents(), isDown);
    if (isThirdFinger || Input::WasPressed(Key::Backquote)) object().Get<ConsoleWindow>().setEnabled(true);
}

void FrameRateOverlay::OnToolGui() {
    const ImGuiIO& io = ImGui::GetIO();
    // The pivot {0, 1} puts the window's bottom left corner on that of the screen.
    ImGui::SetNextWindowPos({0, io.DisplaySize.y}, ImGuiCond_Always, {0, 1});
    ImGui::Begin("Frame rate", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_AlwaysAutoResize |
                     ImGuiWindowFlags_NoFocusOnAppearing);
    const DrawStatistics drawn = Graphics::statistics();
    ImGui::Text("%.0f fps  %d draws  %d triangles", io.Framerate, drawn.drawCalls, drawn.triangles);
    ImGui::End();
}

}  // namespace Corvane::Engine
