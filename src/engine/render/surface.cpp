#include "engine/render/surface.h"

#include "engine/render/graphics.h"

namespace Corvane::Engine {

void Surface::OnEnable() { Graphics::stage().surfaces[instanceId()] = this; }
void Surface::OnDisable() { Graphics::stage().surfaces.erase(instanceId()); }

}  // namespace Corvane::Engine
