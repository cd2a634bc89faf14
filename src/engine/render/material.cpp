/*
 * Stores a material's named numbers and colours, and copies, merges and reads them. Each kind
 * lives in its own unsorted list, searched from the start by the shared Get and Set, so a name
 * stands at most once per list. Content comes in through ReadValue and Material::Fields, and
 * overrides through Merge.
 */
#include "engine/render/material.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/render/texture.h"

namespace Corvane::Engine {
namespace {

template <class T>
using Values = std::vector<std::pair<NameHash, T>>;

template <class T>
T Get(const Values<T>& values, NameHash name, const T& fallback) {
    const auto found = std::ranges::find(values, name, &std::pair<NameHash, T>::first);
    return found == values.end() ? fallback : found->second;
}

// Get stops at the first match, so a name must be overwritten in place: an appended duplicate
// would never be seen.
template <class T>
void Set(Values<T>& values, NameHash name, const T& value) {
    const auto found = std::ranges::find(values, name, &std::pair<NameHash, T>::first);
    if (found == values.end()) {
        values.emplace_back(name, value);
    } else {
        found->second = value;
    }
}

}  // namespace

float MaterialProperties::GetFloat(NameHash name, float fallback) const { return Get(_floats, name, fallback); }
Color MaterialProperties::GetColor(NameHash name, const Color& fallback) const { return Get(_colors, name, fallback); }
void MaterialProperties::SetFloat(NameHash name, float value) { Set(_floats, name, value); }
void MaterialProperties::SetColor(NameHash name, const Color& value) { Set(_colors, name, value); }

// Overrides win by name and the rest stays: alpha 1 and progress 0.5, merged with alpha 0.2,
// become alpha 0.2 and progress 0.5.
void MaterialProperties::Merge(const MaterialProperties& overrides) {
    for (const auto& [name, value] : overrides._floats) SetFloat(name, value);
    for (const auto& [name, value] : overrides._colors) SetColor(name, value);
}

void ReadValue(const ContentNode& node, MaterialProperties& value) {
    using namespace MaterialProperty;
    // The list that holds a name decides whether its value is read as a number or a colour, so a
    // new property must join one of them before content can use it.
    constexpr std::array floats{alpha, desaturate, additiveValue, dissolveAmount, outlineWidth, progress};
    constexpr std::array colors{color, dissolveColor, outlineColor, emptyColor};

    for (const auto& [name, member] : node.Members()) {
        if (std::ranges::count(floats, NameHash(name))) {
            value.SetFloat(name, member.AsFloat());
        } else if (std::ranges::count(colors, NameHash(name))) {
            Color read;
            ReadValue(member, read);
            value.SetColor(name, read);
        } else {
            member.Fail("is not a material property");
        }
    }
}

// A new field has to be added here as well as in Fields, or copies keep its default. The texture
// itself is shared with the source.
std::unique_ptr<Material> Material::CopyOf(const Material* source) {
    auto copy = std::make_unique<Material>();
    if (!source) return copy;
    copy->setName(source->name());
    copy->shading = source->shading;
    copy->blend = source->blend;
    copy->depthTest = source->depthTest;
    copy->texture = source->texture;
    copy->textureOffset = source->textureOffset;
    copy->textureScale = source->textureScale;
    copy->properties = source->properties;
    return copy;
}

void Material::Fields(FieldList& fields) {
    fields.Add("shading", shading).Add("blend", blend).Add("depthTest", depthTest).Add("texture", texture);
    fields.Add("textureOffset", textureOffset).Add("textureScale", textureScale).Add("properties", properties);
}

}  // namespace Corvane::Engine
