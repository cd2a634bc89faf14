/*
 * Keeps the stage's surfaces matched to those running, under their instance ids.
 */
#include "engine/render/surface.h"

#include "engine/render/graphics.h"

namespace Corvane::Engine {

void Surface::OnEnable() { Graphics::stage().surfaces.Add(instanceId(), this); }
void Surface::OnDisable() { Graphics::stage().surfaces.Remove(instanceId()); }

}  // namespace Corvane::Engine
