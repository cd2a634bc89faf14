#pragma once

#include "common/names.h"
#include "engine/core/name_hash.h"
#include "engine/render/material.h"

/// The names of common material properties. Those that the renderer reads are its own names.
namespace Corvane::Common::ShaderParams {

constexpr NameHash desaturate = MaterialProperty::desaturate;
constexpr NameHash alpha = MaterialProperty::alpha;
constexpr NameHash mainTexture = "_MainTex";
constexpr NameHash color = MaterialProperty::color;
constexpr NameHash rampTexture = "_Ramp";
constexpr NameHash rimTexture = "_RimRamp";

}  // namespace Corvane::Common::ShaderParams
