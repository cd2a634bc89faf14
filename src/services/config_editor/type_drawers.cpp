#include "services/config_editor/type_drawers.h"

#include <imgui.h>

namespace Corvane::Common {
namespace {

template <class Vector>
void DrawComponents(Vector& vector) {
    constexpr const char* names[] = {"x", "y", "z"};
    for (int i = 0; i < Vector::length(); ++i) {
        ImGui::PushID(i);
        if (i > 0) ImGui::SameLine(0, 2);
        ImGui::TextUnformatted(names[i]);
        ImGui::SameLine(0, 2);
        RuntimeConfigEditor::DrawPrimitiveInputField(vector[i], ImGui::GetFontSize() * 3.2f);
        ImGui::PopID();
    }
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
    Asset* asset = field.type->asset(field.value);
    ImGui::SameLine();
    ImGui::TextDisabled("%s", asset ? asset->name().c_str() : "None");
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
