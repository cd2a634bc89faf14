#pragma once

#include "common/names.h"
#include "engine/widgets/graphic.h"

namespace Corvane::Common {

namespace WorldUiExtensions {

/// A copy of a material, or a default one for none, with another depth test.
std::unique_ptr<Material> GetModifiedMaterial(const Material* source, DepthTest comparison);
/// Changes the depth test of this graphic alone.
void SetOnTop(Graphic& graphic, DepthTest comparison);

}  // namespace WorldUiExtensions

/// Has the image on its object, on a world canvas, draw over the geometry that would hide it.
class DrawImageOverEverything : public Behaviour {
public:
    DepthTest comparison = DepthTest::Always;

    void Fields(FieldList& fields) override;

private:
    void OnFirstUpdate() override;
};

/// Has every image and raw image on and below its object draw over the geometry that would hide it.
class WorldUiOverEverythingRecursively : public Behaviour {
public:
    DepthTest comparison = DepthTest::Always;

    void Fields(FieldList& fields) override;

private:
    void OnCreate() override;
};

}  // namespace Corvane::Common
