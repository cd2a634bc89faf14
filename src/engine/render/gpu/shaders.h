#pragma once

#include "engine/core/names.h"

/// Every shader writes colours that are already multiplied by their alpha, so one blend function serves all.
namespace Corvane::Engine::Shaders {

/// Varied by the macros SHADOW_PASS, OUTLINE_PASS, CUTOUT and SHADOW_TAPS.
extern const char* const meshVertex;
extern const char* const meshFragment;

/// Copies a picture over the whole target and blurs it along its edges, which hides their steps.
extern const char* const smoothVertex;
extern const char* const smoothFragment;

extern const char* const flatVertex;
extern const char* const flatFragment;

}  // namespace Corvane::Engine::Shaders
