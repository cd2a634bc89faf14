/*
 * Lists the content fields of the atmosphere and the light and connects both to the stage in
 * Graphics: an atmosphere is copied there, while a light is entered by address and taken out again
 * when disabled.
 */
#include "engine/render/lighting.h"

#include "engine/assets/fields.h"
#include "engine/render/graphics.h"

namespace Corvane::Engine {

void Atmosphere::Fields(FieldList& fields) {
    fields.Add("ambientMode", ambientMode).Add("skyColor", skyColor).Add("equatorColor", equatorColor);
    fields.Add("groundColor", groundColor).Add("ambientColor", ambientColor).Add("ambientIntensity", ambientIntensity);
    fields.Add("fogEnabled", fogEnabled).Add("fogColor", fogColor).Add("fogMode", fogMode);
    fields.Add("fogDensity", fogDensity).Add("fogStart", fogStart).Add("fogEnd", fogEnd);
}

// Being a copy, it does not follow later changes to this component. The one enabled last wins, and
// disabling restores nothing.
void SceneAtmosphere::OnEnable() { Graphics::atmosphere() = atmosphere; }

void Light::Fields(FieldList& fields) {
    fields.Add("color", color).Add("intensity", intensity).Add("rimColor", rimColor);
    fields.Add("shadowStrength", shadowStrength).Add("shadowSoftness", shadowSoftness);
    fields.Add("shadowDistance", shadowDistance).Add("groundHeight", groundHeight);
}

void Light::OnEnable() { Graphics::stage().lights.Add(instanceId(), this); }
void Light::OnDisable() { Graphics::stage().lights.Remove(instanceId()); }

}  // namespace Corvane::Engine
