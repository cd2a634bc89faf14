/*
 * Runs one Dear ImGui frame for the enabled tool windows and hands the result to the renderer.
 * RunFrame queues the engine's touches and keys, feeds them to ImGui's io, lets the tools lay
 * themselves out and calls Render. The stage's overlay callback later turns that draw data into
 * the engine's triangles, so it relies on RunFrame having gone first. The ImGui context and the
 * font texture are made when the first tool appears and are kept until the service ends.
 */
#include "engine/render/tool_gui.h"

#include <glm/gtc/matrix_transform.hpp>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/host/device.h"
#include "engine/host/input.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace Corvane::Engine {
namespace {

constexpr float unitsAcross = 420;
constexpr float fontOversampling = 2;

constexpr std::pair<ImGuiKey, Key> keyMap[] = {
    {ImGuiKey_Escape, Key::Escape},       {ImGuiKey_Enter, Key::Enter},   {ImGuiKey_Tab, Key::Tab},
    {ImGuiKey_Backspace, Key::Backspace}, {ImGuiKey_Delete, Key::Delete}, {ImGuiKey_LeftArrow, Key::Left},
    {ImGuiKey_RightArrow, Key::Right},    {ImGuiKey_UpArrow, Key::Up},    {ImGuiKey_DownArrow, Key::Down},
    {ImGuiKey_Home, Key::Home},           {ImGuiKey_End, Key::End}};

/// A finger has no wheel: dragging a window's empty space scrolls it.
void ScrollByDrag(ImGuiContext& context) {
    // A press on empty space makes the window's MoveId active, but with moving limited to the
    // title bar no window moves. That pair of conditions tells such a drag from one on a widget or
    // a title bar.
    ImGuiWindow* window = context.HoveredWindow;
    if (window && ImGui::IsMouseDragging(0) && !context.MovingWindow && context.ActiveId == window->MoveId) {
        ImGui::SetScrollY(window, window->Scroll.y - context.IO.MouseDelta.y);
    }
}

}  // namespace

void ToolWindow::OnEnable() { ToolGui::current()._tools.Add(instanceId(), this); }
void ToolWindow::OnDisable() { ToolGui::current()._tools.Remove(instanceId()); }

ToolGui::ToolGui() {
    Graphics::stage().overlay = [this](DrawList& list) { Draw(list); };
}

ToolGui::~ToolGui() {
    // The callback holds this object's address, so it must go before the object does.
    Graphics::stage().overlay = nullptr;
    if (_context) ImGui::DestroyContext(_context);
}

float ToolGui::pixelsPerUnit() {
    const Vector2Int screen = Device::screenSize();
    // The lower bound of 1 keeps the scale above zero for an empty screen, since other methods
    // divide by it. A 1080 by 1920 screen gives 1080 / 420, about 2.57 pixels to a unit.
    return std::max(std::min(screen.x, screen.y), 1) / unitsAcross;
}

void ToolGui::RunFrame() {
    // One more frame runs after the last tool has gone, in which its window lets go of the keyboard.
    const bool hadFrame = std::exchange(_hasFrame, !_tools.empty());
    if (!_hasFrame && !hadFrame) return;
    if (!_context) CreateContext();

    ImGuiIO& io = ImGui::GetIO();
    const Vector2 size = Vector2(Device::screenSize()) / pixelsPerUnit();
    io.DisplaySize = {size.x, size.y};
    io.DeltaTime = std::max(Time::unscaledDeltaTime(), 1e-4f);
    // After a pause, input left from the last tool's time would otherwise reach the new one, such
    // as a key still held down.
    if (!hadFrame) {
        _touches.clear();
        _keys.clear();
        _finger.reset();
        io.ClearInputKeys();
    }
    FeedTouches();
    FeedKeys();

    ImGui::NewFrame();
    ScrollByDrag(*_context);
    // A tool may enable, disable or destroy tools from its callback, so the walk goes over a copy
    // of weak references and tests each again before its turn.
    std::vector<Ref<ToolWindow>> tools;
    for (const auto& [id, tool] : _tools) tools.emplace_back(tool);
    for (const Ref<ToolWindow>& tool : tools) {
        if (!tool || !tool->isRunning()) continue;
        // A tool that throws may leave windows or style pushes open. They are closed here so that
        // the next tool and Render find ImGui's stacks balanced.
        if (!Log::Guard([&] { tool->OnToolGui(); })) ImGui::ErrorCheckEndFrameRecover(nullptr);
    }
    ImGui::Render();

    // Swallowing comes after the tools have run, so they still see the input that the game loses.
    if (_hasFrame && (io.WantCaptureMouse || io.WantTextInput)) Input::Swallow();
}

void ToolGui::CreateContext() {
    _context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.ConfigWindowsMoveFromTitleBarOnly = true;
    // ImGui looks up its own keys through this map, which lets FeedKeys index KeysDown with the
    // engine's key values.
    for (const auto& [theirs, ours] : keyMap) io.KeyMap[theirs] = static_cast<int>(ours);

    ImGuiStyle& style = ImGui::GetStyle();
    style.FramePadding = {8, 7};
    style.ScrollbarSize = style.GrabMinSize = 20;
    style.FrameRounding = style.WindowRounding = 4;

    ImFontConfig font;
    // The glyphs are drawn into the atlas at 26 units and shown at half that, which keeps them
    // sharper on screens with several pixels to a unit.
    font.SizePixels = 13 * fontOversampling;
    io.Fonts->AddFontDefault(&font);
    io.FontGlobalScale = 1 / fontOversampling;

    unsigned char* pixels = nullptr;
    Vector2Int size;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &size.x, &size.y);
    Picture picture(size);
    // The atlas owns these pixels, so the texture gets a copy. Draw uses this one texture for all
    // commands, whatever texture id they carry.
    std::copy_n(pixels, picture.bytes.size(), picture.bytes.begin());
    _font = std::make_unique<PixelTexture>(std::move(picture));
}

// Plays one finger as the mouse and stops after its first event that is not a move, leaving the
// rest queued. A tap whose Down and Up come in one frame thus shows the button held in this frame
// and released in the next.
void ToolGui::FeedTouches() {
    using enum TouchEvent::Phase;
    ImGuiIO& io = ImGui::GetIO();
    constexpr float nowhere = -FLT_MAX;
    // The position is cleared one frame after the release, not with it, because a widget counts a
    // click only if the mouse is still over it then.
    if (!_finger) io.MousePos = {nowhere, nowhere};

    _touches.insert(_touches.end(), Input::touchEvents().begin(), Input::touchEvents().end());
    while (!_touches.empty()) {
        const TouchEvent touch = _touches.front();
        _touches.pop_front();
        if (touch.phase == Down && !_finger) _finger = touch.finger;
        if (touch.finger != _finger) continue;

        const Vector2 point = touch.position / pixelsPerUnit();
        // Touches count y from the bottom and ImGui from the top: in a display 700 units high, a
        // touch at 100 lands at 600.
        io.MousePos = touch.phase == Cancel ? ImVec2(nowhere, nowhere) : ImVec2(point.x, io.DisplaySize.y - point.y);
        if (touch.phase == Up || touch.phase == Cancel) _finger.reset();
        if (touch.phase != Move) break;
    }
    io.MouseDown[0] = _finger.has_value();
}

void ToolGui::FeedKeys() {
    ImGuiIO& io = ImGui::GetIO();
    io.AddInputCharactersUTF8(Input::typedText().c_str());
    _keys.insert(_keys.end(), Input::keyEvents().begin(), Input::keyEvents().end());
    // One key event goes in per frame, so a quick press and release are both noticed; typed text
    // goes in whole.
    if (_keys.empty()) return;
    io.KeysDown[static_cast<int>(_keys.front().key)] = _keys.front().isDown;
    _keys.pop_front();
}

void ToolGui::Draw(DrawList& list) const {
    if (!_hasFrame) return;
    const ImDrawData& data = *ImGui::GetDrawData();
    const float scale = pixelsPerUnit();
    // Flips y and scales units to pixels. At scale 2 on a screen 1600 pixels high, (10, 20)
    // becomes (20, 1560).
    const Matrix4 toPixels = glm::scale(glm::translate(Matrix4(1), {0, Device::screenSize().y, 0}), {scale, -scale, 1});

    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const ImDrawList* source : std::span(data.CmdLists, data.CmdListsCount)) {
        for (const ImDrawCmd& command : source->CmdBuffer) {
            vertices.clear();
            indices.clear();
            for (const ImDrawIdx index : std::span(source->IdxBuffer.Data + command.IdxOffset, command.ElemCount)) {
                const ImDrawVert& vertex = source->VtxBuffer[index];
                const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
                // Commands share their list's vertices, so each index gets a vertex of its own
                // here and the new indices simply count up from 0.
                indices.push_back(vertices.size());
                vertices.push_back({{vertex.pos.x, vertex.pos.y, 0},
                                    {vertex.uv.x, vertex.uv.y},
                                    {color.x, color.y, color.z, color.w}});
            }
            // ClipRect holds two opposite corners, not a corner and a size.
            const ImVec4& clip = command.ClipRect;
            list.SetBrush(
                {.texture = _font.get(), .transform = toPixels, .clip = Rect{{clip.x, clip.y}, {clip.z, clip.w}}});
            list.AddTriangles(vertices, indices);
        }
    }
}

}  // namespace Corvane::Engine
