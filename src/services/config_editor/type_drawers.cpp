/*
 * Draws the value part of a field's row in the configuration editor. Each drawer casts the field's
 * untyped pointer according to its kind, so it may only be given kinds that its IsSupporting
 * accepts. Booleans and numbers are changed in place, while assets and composites get a button
 * that sends the editor a level deeper.
 */
#include "services/config_editor/type_drawers.h"

#include <imgui.h>

#include <string>

namespace Corvane::Common {
namespace {

template <class Vector>
void DrawComponents(Vector& vector) {
    constexpr const char* names[] = {"x", "y", "z"};
    for (int i = 0; i < Vector::length(); ++i) {
        // All components use the same input label, so the index is what gives each box its own id.
        ImGui::PushID(i);
        if (i > 0) ImGui::SameLine(0, 2);
        ImGui::TextUnformatted(names[i]);
        ImGui::SameLine(0, 2);
        RuntimeConfigEditor::DrawPrimitiveInputField(vector[i], ImGui::GetFontSize() * 3.2f);
        ImGui::PopID();
    }
}

/// Greyed text that ends in an ellipsis where it would run past the edge of the window.
void DisabledTextFitted(const std::string& text) {
    constexpr const char* ellipsis = "...";
    const float room = ImGui::GetContentRegionAvail().x;
    if (ImGui::CalcTextSize(text.c_str()).x <= room) return ImGui::TextDisabled("%s", text.c_str());
    std::string cut = text;
    const auto fits = [&] { return ImGui::CalcTextSize((cut + ellipsis).c_str()).x <= room; };
    // In UTF-8 the bytes after a character's first have 10 as their top bits. For C3 A9, A9 counts
    // as a continuation and goes first, then C3 goes with the final pop.
    const auto isContinuation = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; };
    // If not even the ellipsis fits, the loop stops at an empty text and the ellipsis is drawn
    // alone.
    while (!cut.empty() && !fits()) {
        // A whole character at a time.
        while (cut.size() > 1 && isContinuation(cut.back())) cut.pop_back();
        cut.pop_back();
    }
    ImGui::TextDisabled("%s%s", cut.c_str(), ellipsis);
}

}  // namespace

void BoolDrawer::Draw(RuntimeConfigEditor& /*editor*/, const Field& field) const {
    bool& value = *static_cast<bool*>(field.value);
    if (ImGui::Button(value ? "True" : "False")) value = !value;
}

void PrimitiveDrawer::Draw(RuntimeConfigEditor& /*editor*/, const Field& field) const {
    const float width = ImGui::GetFontSize() * 6;
    if (field.type->kind == FieldKind::Int) {
        RuntimeConfigEditor::DrawPrimitiveInputField(*static_cast<int*>(field.value), width);
    } else {
        RuntimeConfigEditor::DrawPrimitiveInputField(*static_cast<float*>(field.value), width);
    }
}

void SerializableObjectDrawer::Draw(RuntimeConfigEditor& editor, const Field& field) const {
    const bool isClicked = ImGui::Button("Edit");
    if (field.type->kind == FieldKind::Composite) {
        if (isClicked) editor.Select(field);
        return;
    }
    // A composite has returned by now, so the field holds an asset pointer, which may be null.
    Asset* asset = field.type->asset(field.value);
    ImGui::SameLine();
    DisabledTextFitted(asset ? asset->name() : "None");
    // The trail shows the field's name, while the row shows the asset's.
    if (isClicked) editor.Select(asset, field.name);
}

void VectorDrawer::Draw(RuntimeConfigEditor& /*editor*/, const Field& field) const {
    if (field.type->kind == FieldKind::Vector2) {
        DrawComponents(*static_cast<Vector2*>(field.value));
    } else {
        DrawComponents(*static_cast<Vector3*>(field.value));
    }
}

}  // namespace Corvane::Common
