#pragma once

#include "engine/core/enum_names.h"
#include "engine/scene/behaviour.h"

namespace Corvane::Engine {

enum class AmbientMode { Gradient, Flat };
constexpr auto EnumNames(AmbientMode) { return std::array{"Gradient", "Flat"}; }

enum class FogMode { Linear, Exponential, ExponentialSquared };
constexpr auto EnumNames(FogMode) { return std::array{"Linear", "Exponential", "ExponentialSquared"}; }

/// The ambient light and the fog, which hold for all cameras.
struct Atmosphere {
    AmbientMode ambientMode = AmbientMode::Gradient;
    Color skyColor{0.57f, 0.62f, 0.75f};
    Color equatorColor{0.50f, 0.52f, 0.68f};
    Color groundColor{0.30f, 0.29f, 0.44f};
    /// Takes the place of the three above in flat mode.
    Color ambientColor{0.55f, 0.58f, 0.70f};
    float ambientIntensity = 1;
    bool fogEnabled = false;
    Color fogColor{0, 0, 0};
    FogMode fogMode = FogMode::Linear;
    float fogDensity = 0.01f;
    float fogStart = 0;
    float fogEnd = 300;

    void Fields(FieldList& fields);
};

/// Sets the atmosphere when it is enabled.
class SceneAtmosphere : public Behaviour {
public:
    Atmosphere atmosphere;

    void Fields(FieldList& fields) override { atmosphere.Fields(fields); }

protected:
    void OnEnable() override;
};

/// The key light, which shines along its object's forward axis, and the rim light that goes with it.
/// A camera uses the youngest running light on one of its layers.
class Light : public Behaviour {
public:
    Color color{1, 0.87f, 0.62f};
    float intensity = 0.47f;
    /// Its alpha is its strength.
    Color rimColor{0.7f, 0.85f, 1, 0.4f};
    /// How much of this light a shadow takes away; 0 casts none.
    float shadowStrength = 1;
    /// The width of a shadow's blurred edge, in world units.
    float shadowSoftness = 0.14f;
    /// Shadows are sharpest when they need only cover the ground in view, up to this far from the camera.
    float shadowDistance = 80;
    float groundHeight = 0;

    void Fields(FieldList& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Corvane::Engine
