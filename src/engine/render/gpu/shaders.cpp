/*
 * Holds the GLSL text of three programs: one for instanced models, one that smooths edges in a
 * finished picture and one for flat geometry. In each, the vertex text feeds the fragment text
 * through variables whose names and types must match on both sides. The texts carry no version
 * line, and the mesh pair tests macros it does not define, so both must be put in front before
 * compiling. The mesh and flat programs draw additively by lowering the alpha they write while
 * keeping the colour.
 */
#include "engine/render/gpu/shaders.h"

namespace Corvane::Engine::Shaders {

// An instance fills eight texels of a texture 1024 wide: slot 130, field 3 is texel 1043, read at
// (19, 1). Fields 0 to 2 are the rows of its transform. Normals go through the cross products of
// those rows, which keeps them perpendicular under uneven scale, and the sign of the determinant
// turns them outward again when the instance is mirrored. The outline is multiplied by w to cancel
// the perspective divide, so its width on screen does not shrink with distance. The shadow lookup
// is lifted further off surfaces that the light grazes, lest they shadow themselves.
const char* const meshVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in float glow;
layout(location = 4) in float slot;

uniform highp sampler2D instances;
uniform mat4 worldToClip;
uniform mat4 worldToShadow;
uniform vec4 eye;             // w is 0 for a direction
uniform vec3 toLight;
uniform vec3 shadowSettings;  // strength, blur radius in the map, distance lifted off the surface
uniform vec2 outlineUnit;
uniform vec3 skyColor;
uniform vec3 equatorColor;
uniform vec3 groundColor;
uniform vec4 fog;             // linear slope and offset, exponential density, squared density

out vec4 vColor;
out vec3 vAmbient;
out vec3 vNormal;
out vec3 vToEye;
out vec3 vShadow;
out vec4 vEffects;            // flash, glow, fog, additive
out vec3 vLocal;
flat out vec4 vDissolve;

vec4 Instance(int field) {
    int texel = int(slot) * 8 + field;
    return texelFetch(instances, ivec2(texel & 1023, texel >> 10), 0);
}

void main() {
    mat3x4 rows = mat3x4(Instance(0), Instance(1), Instance(2));
    vec3 world = vec4(position, 1.0) * rows;
    gl_Position = worldToClip * vec4(world, 1.0);
#if CUTOUT || !SHADOW_PASS
    vColor = color * Instance(3);
#endif
#if CUTOUT
    vLocal = position;
    vDissolve = Instance(6);
#endif

#if !SHADOW_PASS
    vec3 x = rows[0].xyz, y = rows[1].xyz, z = rows[2].xyz;
    vec3 n = normalize(normal * mat3(cross(y, z), cross(z, x), cross(x, y))) * sign(dot(x, cross(y, z)));
#if OUTLINE_PASS
    vec4 outline = Instance(5);
    vec2 outward = (worldToClip * vec4(n, 0.0)).xy / outlineUnit;
    gl_Position.xy += outward / max(length(outward), 1e-4) * outlineUnit * outline.a * gl_Position.w;
    vColor = vec4(outline.rgb, 1.0);
#else
    vec4 effects = Instance(4);  // flash, desaturate, unlit, additive
    vColor.rgb = mix(vColor.rgb, vec3(dot(vColor.rgb, vec3(0.3, 0.59, 0.11))), effects.y);
    vAmbient = mix(equatorColor, n.y > 0.0 ? skyColor : groundColor, abs(n.y));
    vNormal = n;
    vToEye = normalize(eye.xyz - world * eye.w);

    float facing = dot(n, toLight);
    float lift = shadowSettings.z * sqrt(max(1.0 - facing * facing, 0.05));
    vShadow = (worldToShadow * vec4(world + n * lift, 1.0)).xyz * 0.5 + 0.5;

    float depth = gl_Position.w;
    float clearness = clamp(fog.x * depth + fog.y, 0.0, 1.0) * exp(-fog.z * depth - fog.w * depth * depth);
    vEffects = vec4(effects.x, max(glow, effects.z), 1.0 - clearness, effects.w);
#endif
#endif
}
)";

// Above four taps, shadow samples lie on a golden-angle spiral whose square root spreads them
// evenly; four form a ring, and one reads the centre. Points outside the shadow box count as lit.
// Grain stays between 0.002 and 0.998, so a dissolve of 0 discards nothing and 1 discards
// everything; the rim colour is phased in over the first 0.1, so an undissolved model shows none.
// Five squarings make the gloss a 32nd power. Colour is capped at 1 before fog, or bright spots
// would pierce it, and additive models fade to black instead of the fog colour.
const char* const meshFragment = R"(
uniform mediump sampler2DShadow shadowMap;
uniform vec3 toLight;
uniform vec3 lightColor;
uniform vec3 rimColor;
uniform vec3 fogColor;
uniform vec3 shadowSettings;

in vec4 vColor;
in vec3 vAmbient;
in vec3 vNormal;
in vec3 vToEye;
in vec3 vShadow;
in vec4 vEffects;
in vec3 vLocal;
flat in vec4 vDissolve;

out vec4 result;

// From 0 to 1; a point is gone once the dissolve amount has passed it.
float Grain(vec3 p) {
    p *= 9.0;
    return 0.5 + dot(sin(p + 1.7 * sin(p.yzx * 1.3)), vec3(0.166));
}

float Sunlight() {
#if SHADOW_TAPS == 0
    return 1.0;
#else
    float sum = 0.0;
    for (int i = 0; i < SHADOW_TAPS; ++i) {
#if SHADOW_TAPS > 4
        float reach = sqrt((float(i) + 0.5) / float(SHADOW_TAPS));
        float angle = float(i) * 2.39996;
#else
        float reach = SHADOW_TAPS > 1 ? 0.6 : 0.0;
        float angle = 0.46 + float(i) * 1.5708;
#endif
        sum += texture(shadowMap, vShadow + vec3(vec2(cos(angle), sin(angle)) * reach * shadowSettings.y, 0.0));
    }
    vec3 fromCenter = abs(vShadow - 0.5);
    float isCovered = step(max(fromCenter.x, max(fromCenter.y, fromCenter.z)), 0.5);
    return 1.0 - (1.0 - sum / float(SHADOW_TAPS)) * shadowSettings.x * isCovered;
#endif
}

void main() {
#if CUTOUT
    float left = Grain(vLocal) - vDissolve.a;
    if (left < 0.0) discard;
#endif

#if SHADOW_PASS
#if CUTOUT
    // A fading caster thins out in a fine pattern, which the blur evens out.
    if (fract(dot(floor(gl_FragCoord.xy), vec2(0.754878, 0.569840))) >= vColor.a) discard;
#endif
    result = vec4(0.0);
#elif OUTLINE_PASS
    result = vColor;
#else
    vec3 n = normalize(vNormal);
    float facing = dot(n, toLight);
    float key = clamp(facing * 1.15, 0.0, 1.0) * Sunlight();
    vec3 shaded = vColor.rgb * (vAmbient + lightColor * key);

    float gloss = max(dot(n, normalize(toLight + vToEye)), 0.0);
    gloss *= gloss; gloss *= gloss; gloss *= gloss; gloss *= gloss; gloss *= gloss;
    float rim = 1.0 - clamp(dot(n, vToEye), 0.0, 1.0);
    shaded += lightColor * (gloss * key * 0.4 * (1.0 - n.y * n.y * n.y * n.y));
    shaded += rimColor * (rim * rim * rim * (0.6 + 0.4 * n.y));

    // A glow above 1 burns toward white.
    vec3 rgb = mix(shaded, vColor.rgb, min(vEffects.y, 1.0)) + max(vEffects.y - 1.0, 0.0) * (1.0 - rim) + vEffects.x;
#if CUTOUT
    rgb = mix(vDissolve.rgb, rgb, smoothstep(0.04, 0.1, left + 0.1 - min(vDissolve.a, 0.1)));
#endif
    rgb = mix(min(rgb, 1.0), fogColor * (1.0 - vEffects.w), vEffects.z);
    result = vec4(rgb, 1.0 - vEffects.w) * vColor.a;
#endif
}
)";

// Needs no vertex buffer. Vertices 0, 1 and 2 get vUv (0, 0), (0, 2) and (2, 0), hence the corners
// (-1, -1), (-1, 3) and (3, -1): one triangle that overhangs the target, with vUv running from 0
// to 1 across the visible part.
const char* const smoothVertex = R"(
out vec2 vUv;

void main() {
    vUv = vec2(gl_VertexID & 2, (gl_VertexID & 1) * 2);
    gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const smoothFragment = R"(
uniform mediump sampler2D colorMap;
uniform vec2 texel;

in vec2 vUv;

out vec4 result;

vec3 At(vec2 offset) { return texture(colorMap, vUv + offset * texel).rgb; }
float Brightness(vec2 offset) { return dot(At(offset), vec3(0.3, 0.59, 0.11)); }

void main() {
    float rising = Brightness(vec2(0.5)) - Brightness(vec2(-0.5));
    float falling = Brightness(vec2(0.5, -0.5)) - Brightness(vec2(-0.5, 0.5));
    vec2 edge = vec2(falling - rising, rising + falling);
    // The nearer an edge lies to an axis, the longer its steps, and the further the blur must reach.
    vec2 along = edge / (max(min(abs(edge.x), abs(edge.y)), 0.3 * length(edge)) + 0.03) * 0.45;
    result = vec4((At(along) + At(-along)) * 0.5, 1.0);
}
)";

// Both colours are multiplied by alpha before interpolation, so a transparent corner does not tint
// its neighbours. Effects and edges are flat: one vertex decides them for the whole triangle, so
// its three vertices should agree. The fill distance and the four clip distances are interpolated,
// which lets the fragment shader cut at any slant.
const char* const flatVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 secondColor;
layout(location = 4) in vec4 effects;
layout(location = 5) in vec4 edges;
layout(location = 6) in vec4 clip;

uniform mat4 worldToClip;

out vec2 vUv;
out vec4 vColor;
out vec4 vSecondColor;
flat out vec4 vEffects;
flat out vec3 vEdges;
out float vPastFill;
out vec4 vClip;

void main() {
    gl_Position = worldToClip * vec4(position, 1.0);
    vUv = uv;
    vColor = vec4(color.rgb, 1.0) * color.a;
    vSecondColor = vec4(secondColor.rgb, 1.0) * secondColor.a;
    vEffects = effects;
    vEdges = edges.xyz;
    vPastFill = edges.w;
    vClip = clip;
}
)";

// In a distance field, coverage is one half where the value equals vEdges.y, and vEdges.z widens
// the ramp: 0.1 past the edge with a blur of 0.2 is fully covered. When vEdges.y lies below
// vEdges.x, the band between them shows the second colour as an outline. Elsewhere vPastFill
// changes sign where the second colour takes over, blended across about one pixel. Flash is scaled
// by alpha to keep the colour premultiplied. One negative clip distance is enough to hide the
// pixel.
const char* const flatFragment = R"(
uniform mediump sampler2D colorMap;
uniform mediump sampler2D distanceMap;

in vec2 vUv;
in vec4 vColor;
in vec4 vSecondColor;
flat in vec4 vEffects;  // additive, desaturate, flash; 0 for a picture, 0.5 for plain colour, 1 for a distance field
flat in vec3 vEdges;
in float vPastFill;
in vec4 vClip;

out vec4 result;

void main() {
    // The source is the same all over a triangle, so derivatives hold inside the branches.
    vec4 color;
    if (vEffects.a > 0.75) {
        float value = texture(distanceMap, vUv).r;
        float pixel = max(length(vec2(dFdx(value), dFdy(value))), 1e-4);
        float blur = pixel + vEdges.z;
        float outer = clamp((value - vEdges.y) / blur + 0.5, 0.0, 1.0);
        float inner = clamp((value - vEdges.x) / pixel + 0.5, 0.0, 1.0);
        color = (vEdges.y < vEdges.x ? mix(vSecondColor, vColor, inner) : vColor) * outer;
    } else {
        vec4 texel = vEffects.a > 0.25 ? vec4(1.0) : texture(colorMap, vUv, -0.4);
        float empty = clamp(vPastFill / max(fwidth(vPastFill), 1e-5) + 0.5, 0.0, 1.0);
        color = texel * mix(vColor, vSecondColor, empty);
    }

    color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), vEffects.g) + vEffects.b * color.a;
    color.a *= 1.0 - vEffects.r;
    result = color * step(0.0, min(min(vClip.x, vClip.y), min(vClip.z, vClip.w)));
}
)";

}  // namespace Corvane::Engine::Shaders
