#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/assets/reflected.h"
#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/core/name_hash.h"

namespace Corvane::Engine {

class Texture;

/// Only meshes can be lit.
enum class Shading { Lit, Unlit };
constexpr auto EnumNames(Shading) { return std::array{"Lit", "Unlit"}; }

enum class Blend { Normal, Additive };
constexpr auto EnumNames(Blend) { return std::array{"Normal", "Additive"}; }

/// How a pixel's depth must compare with what is already drawn for it to show.
enum class DepthTest { Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };
constexpr auto EnumNames(DepthTest) {
    return std::array{"Never", "Less", "Equal", "LessEqual", "Greater", "NotEqual", "GreaterEqual", "Always"};
}

/// The properties that the renderer gives an effect.
namespace MaterialProperty {
inline constexpr NameHash color = "_Color";
inline constexpr NameHash alpha = "_Alpha";
inline constexpr NameHash desaturate = "_Desaturate";
inline constexpr NameHash additiveValue = "_AdditiveValue";
inline constexpr NameHash dissolveAmount = "_DissolveAmount";
inline constexpr NameHash dissolveColor = "_DissolveColor";
inline constexpr NameHash outlineColor = "_OutlineColor";
inline constexpr NameHash outlineWidth = "_OutlineWidth";
inline constexpr NameHash progress = "_Progress";
inline constexpr NameHash emptyColor = "_EmptyColor";
}  // namespace MaterialProperty

/// Numbers and colours by name.
class MaterialProperties {
public:
    float GetFloat(NameHash name, float fallback = 0) const;
    Color GetColor(NameHash name, const Color& fallback = {}) const;
    void SetFloat(NameHash name, float value);
    void SetColor(NameHash name, const Color& value);
    void Merge(const MaterialProperties& overrides);

private:
    std::vector<std::pair<NameHash, float>> _floats;
    std::vector<std::pair<NameHash, Color>> _colors;
};

void ReadValue(const ContentNode& node, MaterialProperties& value);

/// How a surface is drawn. Property values travel with the geometry, so a private copy of a material costs no draw.
class Material : public Asset {
public:
    static constexpr bool isConfiguration = false;

    Shading shading = Shading::Lit;
    Blend blend = Blend::Normal;
    DepthTest depthTest = DepthTest::LessEqual;
    /// Shown by flat geometry that has no texture of its own.
    const Texture* texture = nullptr;
    Vector2 textureOffset;
    Vector2 textureScale{1};
    MaterialProperties properties;

    float GetFloat(NameHash name, float fallback = 0) const { return properties.GetFloat(name, fallback); }
    Color GetColor(NameHash name, const Color& fallback = {}) const { return properties.GetColor(name, fallback); }
    void SetFloat(NameHash name, float value) { properties.SetFloat(name, value); }
    void SetColor(NameHash name, const Color& value) { properties.SetColor(name, value); }

    /// A copy of the source, or a default material when there is none.
    static std::unique_ptr<Material> CopyOf(const Material* source);

    void Fields(FieldList& fields) override;
};

}  // namespace Corvane::Engine
