#include "engine/render/gl/shadow_maps.h"

#include <algorithm>

namespace engine::gl {
namespace {

// The heights that a map tells apart, in metres. What is higher casts its shadow from the top.
constexpr float Top = 220;
constexpr float Bottom = -30;
/// How far ahead of the camera the near map's centre lies, as a share of its range.
constexpr float NearLead = 0.36f;
/// The near map moves by a share of its side at a time.
constexpr float NearSteps = 32;

/// Texels along a map's edges that stay lit, for what lies beyond it.
constexpr int Border = 3;
/// Metres.
constexpr float SunDistance = 1e7f;
/// The sine of the lowest sun that the plan can hold.
constexpr float LowestSun = 0.15f;

constexpr const char* VertexShader = R"(
layout(location = 0) in vec3 position;
uniform mat4 toMap;

void main() {
    gl_Position = toMap * vec4(position, 1);
    gl_Position.z = max(gl_Position.z, -1.0);
})";

Matrix PlanMatrix(Vector3 towardSun) {
    const Vector2 slant = Vector2(towardSun.x, towardSun.z) / std::max(towardSun.y, LowestSun);
    return {Vector4(1, 0, 0, 0), Vector4(-slant, -1 / (Top - Bottom), 0), Vector4(0, 1, 0, 0),
            Vector4(0, 0, Top / (Top - Bottom), 1)};
}

}

ShadowMaps::ShadowMaps() : program(VertexShader, "void main() {}") {}

void ShadowMaps::Draw(const Frame& frame, const SceneGeometry& geometry) {
    GLint limit = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
    const int nearSide = std::clamp(frame.quality.nearShadowSide, 4 * Border, limit);
    const int farSide = std::clamp(frame.quality.farShadowSide, 4 * Border, limit);
    const Vector3 sun = frame.environment.TowardSun();

    const bool isResized = nearSide != near.side || farSide != far.side;
    if (isResized) Allocate(nearSide, farSide);
    SolidState.Apply();
    program.Use();

    if (isResized || sun != towardSun || farRevision != geometry.BatchRevision() ||
        far.range != frame.environment.shadowRange) {
        towardSun = sun;
        worldToPlan = PlanMatrix(sun);
        farRevision = geometry.BatchRevision();
        far.range = frame.environment.shadowRange;
        DrawMap(far, far.framebuffer, geometry.Batches());
    }

    // It moves by whole steps of whole texels, or the edges of the shadows would crawl.
    near.range = frame.quality.nearShadowRange;
    const Vector2 focus = worldToPlan * Vector4(frame.view.eye + frame.view.forward * (NearLead * near.range), 1);
    const float step = near.TexelSize() * std::max(std::round(static_cast<float>(near.side) / NearSteps), 1.f);
    near.center = glm::round(focus / step) * step;

    // The static scene is drawn again only when the near map moves; what moves is drawn over it in every frame.
    const NearKey key{near.center, near.range, towardSun, geometry.BatchRevision()};
    if (isResized || key != drawnNear) {
        drawnNear = key;
        DrawMap(near, nearStatics.framebuffer, geometry.Batches());
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, nearStatics.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, near.framebuffer);
    glBlitFramebuffer(0, 0, near.side, near.side, 0, 0, near.side, near.side, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    DrawMap(near, near.framebuffer, geometry.All().subspan(geometry.Batches().size()), false);
}

void ShadowMaps::Allocate(int nearSide, int farSide) {
    near.side = nearSide;
    far.side = farSide;
    const int side = std::max(nearSide, farSide);
    textureSide = static_cast<float>(side);

    texture = TextureName();
    glBindTexture(GL_TEXTURE_2D_ARRAY, texture);
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_DEPTH_COMPONENT16, side, side, 2);
    SetSampling(GL_TEXTURE_2D_ARRAY, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    nearStatics.texture = TextureName();
    glBindTexture(GL_TEXTURE_2D, nearStatics.texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, nearSide, nearSide);
    glBindFramebuffer(GL_FRAMEBUFFER, nearStatics.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, nearStatics.texture, 0);

    glBindTexture(GL_TEXTURE_2D_ARRAY, texture);
    for (int layer = 0; const Map* map : {&near, &far}) {
        glBindFramebuffer(GL_FRAMEBUFFER, map->framebuffer);
        glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, texture, 0, layer++);
    }
}

void ShadowMaps::DrawMap(const Map& map, GLuint framebuffer, std::span<const Drawable> drawables, bool clears) const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (clears) glClear(GL_DEPTH_BUFFER_BIT);
    glViewport(0, 0, map.side, map.side);
    glScissor(Border, Border, map.side - 2 * Border, map.side - 2 * Border);
    glEnable(GL_SCISSOR_TEST);

    // The sun as an eye so far off that its rays are as good as parallel, for leaving out what faces away from it.
    const Vector3 sun = Vector3(map.center.x, 0, map.center.y) + towardSun * SunDistance;
    const float scale = 2 / map.range;
    const Matrix toMap = ComposeMatrix({-map.center * scale, -1}, Quaternion(), {scale, scale, 2}) * worldToPlan;
    const Matrix* previous = nullptr;
    for (const Drawable& drawable : drawables) {
        if (!drawable.castsShadows || drawable.bulk == Bulk::Flat) continue;
        const Bounds inMap = drawable.bounds.Transformed(toMap);
        const Vector3 gap = glm::abs(inMap.center) - inMap.extents;
        if (gap.x > 1 || gap.y > 1) continue;
        if (!previous || *previous != drawable.toWorld) program.Set("toMap", toMap * drawable.toWorld);
        previous = &drawable.toWorld;
        drawable.DrawFacing(sun);
    }
    glDisable(GL_SCISSOR_TEST);
}

void ShadowMaps::Offer(const Program& reader) const {
    glBindTexture(GL_TEXTURE_2D_ARRAY, texture);
    reader.Set("worldToPlan", worldToPlan);
    reader.Set("shadowTexelSizes", Vector2(near.TexelSize(), far.TexelSize()));
    reader.Set("shadowTexel", 1 / textureSide);
    reader.Set("planToNear", GroundToTexture(near));
    reader.Set("planToFar", GroundToTexture(far));
    reader.Set("nearLimits", Vector2(2 * Border, near.side - 2 * Border) / textureSide);
}

Vector4 ShadowMaps::GroundToTexture(const Map& map) const {
    return Vector4(1, 1, map.range / 2 - map.center) / (map.TexelSize() * textureSide);
}

}
