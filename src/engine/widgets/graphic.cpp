/*
 * Lists the fields that graphics have in common and swaps a shared material for a private copy on
 * request.
 */
#include "engine/widgets/graphic.h"

#include "engine/assets/fields.h"

namespace Corvane::Engine {

void Graphic::Fields(FieldList& fields) {
    fields.Add("color", color).Add("material", material).Add("blocksTouches", blocksTouches);
}

Material& Graphic::OwnMaterial() {
    // Pointing material elsewhere makes the next call copy again.
    if (!_ownMaterial || material != _ownMaterial.get()) _ownMaterial = Material::CopyOf(material);
    material = _ownMaterial.get();
    return *_ownMaterial;
}

}  // namespace Corvane::Engine
