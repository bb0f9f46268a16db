/*
 * Culls, sorts and draws the meshes of a frame, the opaque ones first. DrawOpaque compiles the
 * program if need be, has Cull fill both lists, sets the light and the shadows, and draws the
 * opaque list. DrawTransparent draws the other list with the program, uniforms and eye left from
 * that call, so it has to follow in the same frame. The lists point into the SceneGeometry, which
 * must not be updated in between.
 */
#include "engine/render/gl/surface_pass.h"

#include <algorithm>
#include <string_view>
#include <tuple>

namespace engine::gl {
namespace {

// All the lighting and the fog are done for each vertex, once with the sun and once without: a pixel only chooses
// between the two. Colours stay as the screen shows them, and lights add up as their squares.
constexpr const char* VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec3 color;
uniform mat4 toWorld, worldToClip, worldToPlan;
uniform vec3 tint, emission, towardSun, sunlight, ambientAbove, ambientBelow, fogColor;
uniform vec2 fog, shadowTexelSizes;
uniform vec4 planToNear, planToFar;
out vec3 shade;
out vec4 sunAndDepth, shadowPoints;

void main() {
    vec4 world = toWorld * vec4(position, 1);
    vec3 facing = normalize(mat3(toWorld) * normal);
    gl_Position = worldToClip * world;

    // The slight lean tells walls in the shade apart.
    vec3 ambient = mix(ambientBelow, ambientAbove, 0.5 + 0.5 * facing.y) * (1.0 + 0.07 * facing.z - 0.03 * facing.x);
    vec3 lit = sqrt(ambient * ambient + sunlight * max(dot(facing, towardSun), 0.0));
    vec3 albedo = color * tint;
    float haze = clamp((gl_Position.w - fog.x) * fog.y, 0.0, 1.0);
    haze *= haze;
    shade = mix(albedo * ambient + emission, fogColor, haze);

    // A sloping face looks its shadow up from beside itself, or it would shade itself.
    vec3 plan = (worldToPlan * (world + vec4(0.03 * facing, 0))).xyz;
    vec2 aside = facing.xz * (SHADOW_REACH * inversesqrt(dot(facing.xz, facing.xz) + 1e-4));
    shadowPoints = vec4((plan.xy + aside * shadowTexelSizes.x) * planToNear.xy + planToNear.zw,
                        (plan.xy + aside * shadowTexelSizes.y) * planToFar.xy + planToFar.zw);
    sunAndDepth = vec4(albedo * (lit - ambient) * (1.0 - haze), plan.z);
})";

// clamp leaves a point within the near map's limits as it was, so the equality tests whether it
// lies there; any other point reads the far map, layer 1. Full sun without haze brings the sum to
// albedo * lit + emission. Opacity scales colour and alpha alike, so the result is premultiplied.
constexpr const char* FragmentShader = R"(
in vec3 shade;
in vec4 sunAndDepth, shadowPoints;
uniform mediump sampler2DArrayShadow shadows;
uniform vec2 nearLimits;
uniform float shadowTexel, opacity;
out vec4 result;

float Sun(vec3 point) {
    return texture(shadows, vec4(point, sunAndDepth.w));
}

void main() {
    bool isNear = shadowPoints.xy == clamp(shadowPoints.xy, nearLimits.x, nearLimits.y);
    vec3 point = isNear ? vec3(shadowPoints.xy, 0) : vec3(shadowPoints.zw, 1);
#ifdef SOFT_SHADOWS
    vec3 a = shadowTexel * vec3(0.8, 0.4, 0), b = shadowTexel * vec3(-0.4, 0.8, 0);
    float sun = (Sun(point + a) + Sun(point - a) + Sun(point + b) + Sun(point - b)) / 4.0;
#else
    float sun = Sun(point);
#endif
    result = vec4(shade + sunAndDepth.rgb * sun, 1) * opacity;
})";

// Texels by which a sloping face steps aside for its look-up. The shader normalises the level part
// of the normal, so even a gentle slope gets nearly the full reach, while level ground gets none.
constexpr const char* HardShadows = "#define SHADOW_REACH 1.5\n";
// Reaches further, as the four look-ups spread up to 0.8 of a texel along each axis.
constexpr const char* SoftShadows = "#define SHADOW_REACH 2.4\n#define SOFT_SHADOWS\n";

/// Metres. The ground is drawn after what is nearer than this; what is farther hides little of it.
constexpr float GroundRank = 25;
constexpr int DrawsPerFlush = 16;
/// Across the picture, for leaving out what is hidden.
constexpr int OcclusionCells = 256;
constexpr Bounds UnitCube{Vector3(0), Vector3(1)};

/// Lower is drawn first.
float RankOf(const Drawable& drawable, const View& view) {
    // Farthest first, as blending needs: 30 m away ranks -30, before -10.
    if (drawable.isTransparent) return -glm::distance(view.eye, drawable.bounds.center);
    const float distance = view.DistanceTo(drawable.bounds);
    switch (drawable.bulk) {
        // Ground underfoot at height 0 ranks 25, after a wall 10 m away that hides part of it. At
        // height 5 it ranks 20, so the higher of two sheets goes first and hides the lower.
        case Bulk::Flat: return std::max(distance, GroundRank - drawable.bounds.center.y);
        // Comes after whatever ranks by a distance within the far clip.
        case Bulk::Backdrop: return view.farClip + distance;
        default: return distance;
    }
}

}

SurfacePass::SurfacePass()
    : isSoftware(std::string_view(reinterpret_cast<const char*>(glGetString(GL_RENDERER))).starts_with("llvmpipe")) {}

void SurfacePass::DrawOpaque(const Frame& frame, const SceneGeometry& geometry, const ShadowMaps& shadows) {
    if (!program || hasSoftShadows != frame.quality.hasSoftShadows) {
        hasSoftShadows = frame.quality.hasSoftShadows;
        program.emplace(VertexShader, FragmentShader, hasSoftShadows ? SoftShadows : HardShadows);
    }
    Cull(frame, geometry);

    program->Use();
    SetLight(frame);
    shadows.Offer(*program);
    SolidState.Apply();
    DrawList(opaque);
}

void SurfacePass::DrawTransparent() const {
    program->Use();
    DrawState{.testsDepth = true, .cullsBackFaces = true, .blends = true}.Apply();
    DrawList(transparent);
}

void SurfacePass::Cull(const Frame& frame, const SceneGeometry& geometry) {
    eye = frame.view.eye;
    const Frustum frustum(frame.view.worldToClip);
    occlusion.Begin(frame.view, OcclusionCells);
    // All boxes go in before the first call of Hides, which can only go by those already added.
    for (const Matrix& box : geometry.Occluders()) {
        if (frustum.Touches(UnitCube.Transformed(box))) occlusion.AddBox(box);
    }
    for (auto* list : {&opaque, &transparent}) {
        list->clear();
        list->reserve(geometry.All().size());
    }
    for (const Drawable& drawable : geometry.All()) {
        if (!frustum.Touches(drawable.bounds) || occlusion.Hides(drawable.bounds)) continue;
        if (drawable.bulk == Bulk::Small && frame.view.DistanceTo(drawable.bounds) > frame.quality.detailDistance)
            continue;
        (drawable.isTransparent ? transparent : opaque).push_back({&drawable, RankOf(drawable, frame.view)});
    }
    for (auto* list : {&opaque, &transparent}) {
        // The sort is not stable, and much ground shares rank 25. The address settles ties in the
        // order of All(), so that equal ranks do not swap between frames.
        std::ranges::sort(*list, {}, [](const Visible& entry) { return std::tuple(entry.rank, entry.drawable); });
    }
}

void SurfacePass::SetLight(const Frame& frame) const {
    const Environment& environment = frame.environment;
    const Vector3 sunColor = ToVector(environment.sunColor);
    program->Set("worldToClip", frame.view.worldToClip);
    program->Set("towardSun", environment.TowardSun());
    // Squared because the shader adds lights as squares: 0.5 becomes 0.25, and at intensity 1 with
    // no ambient light its root gives 0.5 again on a face square to the sun.
    program->Set("sunlight", sunColor * sunColor * environment.sunIntensity);
    program->Set("ambientAbove", environment.ambientAbove);
    program->Set("ambientBelow", environment.ambientBelow);

    // Fog is full by the far clip, so meshes fade out before they are cut off. Holding the start
    // to half the end keeps the divisor above zero for any positive end: an end of 400, a far clip
    // of 300 and a start of 200 give 150 to 300, and a depth of 225 a haze of 0.5, squared to
    // 0.25.
    const float fogEnd = std::min(environment.fogEnd, frame.view.farClip);
    const float fogStart = std::min(environment.fogStart, fogEnd / 2);
    program->Set("fog", Vector2(fogStart, 1 / (fogEnd - fogStart)));
    program->Set("fogColor", environment.horizonColor);
}

void SurfacePass::DrawList(const std::vector<Visible>& list) const {
    // Batches differ in little but their geometry, and every change of a uniform costs the driver a copy of them all.
    const Drawable* previous = nullptr;
    for (int count = 0; const auto& [drawable, rank] : list) {
        // The first entry sets every uniform, as they may still hold values from the other list.
        if (!previous || previous->toWorld != drawable->toWorld) program->Set("toWorld", drawable->toWorld);
        if (!previous || Vector3(previous->color) != Vector3(drawable->color)) {
            program->Set("tint", Vector3(drawable->color));
        }
        if (!previous || previous->emission != drawable->emission) program->Set("emission", drawable->emission);
        if (!previous || previous->Opacity() != drawable->Opacity()) program->Set("opacity", drawable->Opacity());
        previous = drawable;
        drawable->DrawFacing(eye);

        // The software renderer shades vertices on this thread, and its other threads fill no pixel until a flush.
        if (isSoftware && ++count % DrawsPerFlush == 0) glFlush();
    }
}

}
