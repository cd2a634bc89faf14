/*
 * Draws a full-screen window in which configuration assets are edited in place while game time
 * stands still. A console command enables it; from then on OnToolGui draws the navigation, the
 * fields of the last entry in _path, and the tip. Each field goes to the first drawer that
 * supports its kind, which writes straight through the field's pointer. Drawers go deeper by
 * calling Select, which pushes onto _path, and Back pops it. Close leaves _path alone, so the
 * editor reopens where it was.
 */
#include "services/config_editor/runtime_config_editor.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

#include "common/behaviours/pause_manager.h"
#include "engine/console/console.h"
#include "engine/core/parse.h"
#include "engine/core/time.h"
#include "engine/host/device.h"
#include "services/config_editor/type_drawers.h"

namespace Corvane::Common {
namespace {

constexpr float referenceSize = 500;
// The installer binds the asset list under this id and Inject resolves it by the same one.
constexpr const char* listId = "RuntimeConfigEditor";

ImVec4 ToGui(const Color& color) { return {color.r, color.g, color.b, color.a}; }

/// From the editor's reference units to those of the tool layer.
float Magnification() { return RuntimeConfigEditor::scaleFactor() / ToolGui::pixelsPerUnit(); }

/// Goes on in the same row if something this wide still fits.
void FlowOn(float width) {
    // The item's edge is in screen coordinates and the region's in window coordinates. They can be
    // compared because the window is pinned to the screen's origin.
    if (ImGui::GetItemRectMax().x + ImGui::GetStyle().ItemSpacing.x + width < ImGui::GetContentRegionMax().x) {
        ImGui::SameLine();
    }
}

float ButtonWidth(const std::string& text) {
    return ImGui::CalcTextSize(text.c_str()).x + 2 * ImGui::GetStyle().FramePadding.x;
}

}  // namespace

void ToolSkin::Fields(FieldList& fields) { fields.Add("group", group).Add("help", help).Add("tooltip", tooltip); }

void RuntimeConfigEditor::Fields(FieldList& fields) { fields.Require("skin", _skin); }

void RuntimeConfigEditor::Inject(Container& container) {
    _configFies = container.Resolve<std::vector<Asset*>>(listId);
    _drawers = container.ResolveAll<ITypeDrawer>();
}

void RuntimeConfigEditor::OnCreate() {
    setEnabled(false);
    Console::Register("ShowConfigEditor", *this, &RuntimeConfigEditor::Show);
}

void RuntimeConfigEditor::Show() {
    setEnabled(true);
    Time::setTimeScale(0);
}

void RuntimeConfigEditor::Close() {
    setEnabled(false);
    // Time stays stopped if the game is paused for another reason.
    if (!PauseManager::isPaused()) Time::setTimeScale(1);
}

void RuntimeConfigEditor::Select(Asset* asset, std::string name) {
    // A null asset still adds a level, one without fields, so Back works as usual.
    _path.push_back({std::move(name), asset, asset ? FieldList::Of(*asset) : FieldList()});
}

void RuntimeConfigEditor::Select(const Field& composite) {
    Selection selection{composite.name};
    composite.type->fields(composite.value, selection.fields);
    _path.push_back(std::move(selection));
}

float RuntimeConfigEditor::scaleFactor() {
    const Vector2 ratios = Vector2(Device::screenSize()) / referenceSize;
    // The larger ratio counts: a screen of 1000 by 2000 gives 2 and 4, so the factor is 4.
    return std::max(ratios.x, ratios.y);
}

void RuntimeConfigEditor::OnToolGui() {
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    ImGui::PushStyleColor(ImGuiCol_WindowBg, ToGui(_skin->group));
    ImGui::Begin("Configuration", nullptr,
                 ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove);
    // Begin has already drawn the background, so the colour can go before any other window uses
    // it.
    ImGui::PopStyleColor();
    ImGui::SetWindowFontScale(Magnification() * 0.75f);

    // Close only disables the window; the rest of this frame is still drawn, which keeps Begin and
    // End paired.
    if (ImGui::Button("Close")) Close();
    // The root buttons stay while a root asset is open; the trail replaces them from the second
    // level on.
    if (_path.size() > 1) {
        DrawBreadcrumb();
    } else {
        DrawRootButtons();
    }
    ImGui::Separator();
    // A copy, because a drawer may go a level deeper.
    if (!_path.empty()) DrawObject(FieldList(_path.back().fields));
    ImGui::End();
    DrawTip();
}

void RuntimeConfigEditor::DrawRootButtons() {
    for (Asset* asset : _configFies) {
        if (asset != _configFies.front()) FlowOn(ButtonWidth(asset->name()));
        ImGui::BeginDisabled(!_path.empty() && _path.back().asset == asset);
        if (ImGui::Button(asset->name().c_str())) {
            // Another root asset replaces the open one instead of going a level deeper.
            _path.clear();
            Select(asset, asset->name());
        }
        ImGui::EndDisabled();
    }
}

void RuntimeConfigEditor::DrawBreadcrumb() {
    // This runs only with two or more levels, so at least one is left to draw after the pop.
    if (ImGui::Button("Back")) _path.pop_back();
    std::string trail;
    for (const Selection& selection : _path) trail += selection.name + " > ";
    ImGui::TextWrapped("%s", trail.c_str());
}

void RuntimeConfigEditor::DrawObject(const FieldList& fields) {
    for (const Field& field : fields) {
        // The rows reuse labels such as "Edit" and "##Value"; the field's name in the id keeps
        // their widgets apart.
        ImGui::PushID(field.name.c_str());
        ImGui::AlignTextToFramePadding();
        ImGui::TextUnformatted(field.name.c_str());
        // Values line up at 45% of the width unless the name is longer. With a width of 1000 they
        // start at 458, but after a name that ends at 600 they start at 608.
        ImGui::SameLine(std::max(ImGui::GetItemRectMax().x, ImGui::GetContentRegionMax().x * 0.45f) + 8);

        const auto drawer = std::ranges::find_if(
            _drawers, [&](const ITypeDrawer* candidate) { return candidate->IsSupporting(field.type->kind); });
        if (drawer == _drawers.end()) {
            ImGui::TextDisabled("Type not supported");
        } else {
            (*drawer)->Draw(*this, field);
            if (field.tooltip) {
                FlowOn(ButtonWidth("?"));
                ImGui::PushStyleColor(ImGuiCol_Button, ToGui(_skin->help));
                if (ImGui::Button("?"))
                    AddTip({field.name + "\n" + field.tooltip, Time::realTime() + Tooltip::displayTime});
                ImGui::PopStyleColor();
            }
        }
        ImGui::PopID();
    }
}

void RuntimeConfigEditor::DrawTip() {
    // Tips expire by real time, because game time stands still while the editor is open.
    if (_tip && Time::realTime() >= _tip->endTime) _tip.reset();
    if (!_tip) return;
    const float scale = Magnification();
    ImGui::SetNextWindowPos({10 * scale, 50 * scale});
    // Leaves a margin of 10 units on both sides of a narrow display: at scale 1 and a width of
    // 280, the tip is 260 wide.
    ImGui::SetNextWindowSize({std::min(300 * scale, ImGui::GetIO().DisplaySize.x - 20 * scale), 100 * scale});
    ImGui::PushStyleColor(ImGuiCol_PopupBg, ToGui(_skin->tooltip));
    ImGui::Begin("Tip", nullptr, ImGuiWindowFlags_Tooltip | ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoInputs);
    ImGui::PopStyleColor();
    ImGui::TextWrapped("%s", _tip->text.c_str());
    ImGui::End();
}

template <class Number>
void RuntimeConfigEditor::DrawPrimitiveInputField(Number& value, float width) {
    std::array<char, 48> text{};
    // Copies at most 47 characters into the zeroed buffer, so the text stays terminated.
    FormatText("{0}", value).copy(text.data(), text.size() - 1);
    ImGui::SetNextItemWidth(width);
    // An emptied box leaves the value as it is, so a tester can clear it before typing a new
    // number.
    if (!ImGui::InputText("##Value", text.data(), text.size()) || text[0] == '\0') return;

    const std::optional<Number> number = ParseNumber<Number>(text.data());
    // Infinity and NaN are refused like text that does not parse: the old value stays and the text
    // is logged.
    if (number && std::isfinite(*number)) {
        value = *number;
    } else {
        CvnLogger::LogException(std::invalid_argument(FormatText("\"{0}\" is not a number of this kind", text.data())));
    }
}

// The template's body is in this file but the drawers call it from another, so each number type
// needs an instantiation here.
template void RuntimeConfigEditor::DrawPrimitiveInputField(int&, float);
template void RuntimeConfigEditor::DrawPrimitiveInputField(float&, float);

void RuntimeConfigEditorInstaller::Fields(FieldList& fields) { fields.Add("configFiles", configFiles); }

void RuntimeConfigEditorInstaller::InstallBindings(Container& container) {
    container.Bind<std::vector<Asset*>>(listId).ToInstance(configFiles);
    // No two of these drawers support the same kind, so their order does not decide which one
    // draws a field.
    container.Bind<ITypeDrawer>().ToSingle<BoolDrawer>();
    container.Bind<ITypeDrawer>().ToSingle<PrimitiveDrawer>();
    container.Bind<ITypeDrawer>().ToSingle<SerializableObjectDrawer>();
    container.Bind<ITypeDrawer>().ToSingle<VectorDrawer>();
}

}  // namespace Corvane::Common
