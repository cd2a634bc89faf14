#pragma once

#include "common/names.h"
#include "engine/core/name_hash.h"

/// The names of common material properties.
namespace Corvane::Common::ShaderParams {

constexpr NameHash desaturate = "_Desaturate";
constexpr NameHash alpha = "_Alpha";
constexpr NameHash mainTexture = "_MainTex";
constexpr NameHash color = "_Color";
constexpr NameHash rampTexture = "_Ramp";
constexpr NameHash rimTexture = "_RimRamp";

}  // namespace Corvane::Common::ShaderParams
