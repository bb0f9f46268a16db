#include "engine/render/gl/shadow_maps.h"

#include <algorithm>
#include <optional>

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
/// Updates for which a caster must have stood still to go into the near map's copy, so that what stops for a moment
/// does not have the copy drawn again as soon as it moves on.
constexpr std::uint64_t StillUpdates = 30;

constexpr const char* VertexShader = R"(
layout(location = 0) in vec3 position;
uniform mat4 toMap;

void main() {
    gl_Position = toMap * vec4(position, 1);
    gl_Position.z = max(gl_Position.z, -1.0);
})";

/// Where a caster lies in a map, from -1 to 1 across it; nothing if it casts no shadow there.
std::optional<Bounds> InMap(const Drawable& drawable, const Matrix& toMap) {
    if (!drawable.castsShadows || drawable.bulk == Bulk::Flat) return {};
    const Bounds inMap = drawable.bounds.Transformed(toMap);
    const Vector3 gap = glm::abs(inMap.center) - inMap.extents;
    if (gap.x > 1 || gap.y > 1) return {};
    return inMap;
}

Matrix PlanMatrix(Vector3 towardSun) {
    const Vector2 slant = Vector2(towardSun.x, towardSun.z) / std::max(towardSun.y, LowestSun);
    return {Vector4(1, 0, 0, 0), Vector4(-slant, -1 / (Top - Bottom), 0), Vector4(0, 1, 0, 0),
            Vector4(0, 0, Top / (Top - Bottom), 1)};
}

}

ShadowMaps::ShadowMaps() : program(VertexShader, "void main() {}") {}

class ShadowMaps::Drawing {
public:
    Drawing(const ShadowMaps& maps, const Map& map, GLuint framebuffer, bool clears)
        : side(map.side),
          program(maps.program),
          // The sun as an eye so far off that its rays are as good as parallel, for leaving out what faces away.
          sun(Vector3(map.center.x, 0, map.center.y) + maps.towardSun * SunDistance),
          toMap(maps.ToMap(map)) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        if (clears) glClear(GL_DEPTH_BUFFER_BIT);
        glViewport(0, 0, side, side);
        glScissor(Border, Border, side - 2 * Border, side - 2 * Border);
        glEnable(GL_SCISSOR_TEST);
    }
    Drawing(const Drawing&) = delete;
    Drawing& operator=(const Drawing&) = delete;
    ~Drawing() { glDisable(GL_SCISSOR_TEST); }

    /// The texels that it may cover: none if it casts no shadow into the map.
    TexelBox Draw(const Drawable& drawable) {
        const std::optional<Bounds> inMap = InMap(drawable, toMap);
        if (!inMap) return {};
        if (!previous || *previous != drawable.toWorld) program.Set("toMap", toMap * drawable.toWorld);
        previous = &drawable.toWorld;
        drawable.DrawFacing(sun);

        const auto toTexels = [&](Vector3 point) {
            return glm::clamp((Vector2(point) * 0.5f + 0.5f) * static_cast<float>(side), 0.f, static_cast<float>(side));
        };
        return {glm::max(glm::ivec2(toTexels(inMap->center - inMap->extents)) - 1, 0),
                glm::min(glm::ivec2(glm::ceil(toTexels(inMap->center + inMap->extents))) + 1, side)};
    }

private:
    int side;
    const Program& program;
    Vector3 sun;
    Matrix toMap;
    const Matrix* previous = nullptr;
};

bool ShadowMaps::TexelBox::Overlaps(const TexelBox& other) const {
    return glm::all(glm::lessThan(low, other.high)) && glm::all(glm::lessThan(other.low, high));
}

ShadowMaps::TexelBox ShadowMaps::TexelBox::Including(const TexelBox& other) const {
    return {glm::min(low, other.low), glm::max(high, other.high)};
}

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
        Drawing drawing(*this, far, far.framebuffer, true);
        for (const Drawable& batch : geometry.Batches()) drawing.Draw(batch);
    }

    // It moves by whole steps of whole texels, or the edges of the shadows would crawl.
    near.range = frame.quality.nearShadowRange;
    const Vector2 focus = worldToPlan * Vector4(frame.view.eye + frame.view.forward * (NearLead * near.range), 1);
    const float step = near.TexelSize() * std::max(std::round(static_cast<float>(near.side) / NearSteps), 1.f);
    near.center = glm::round(focus / step) * step;

    const NearKey key{near.center, near.range, towardSun, geometry.BatchRevision()};
    if (isResized || key != drawnNear || !IsCopyCurrent(geometry)) {
        drawnNear = key;
        DrawNearCopy(geometry);
        nearChanges.assign(1, {glm::ivec2(0), glm::ivec2(near.side)});
    }
    // Only where the casters of the last frame were drawn over the copy does the map differ from it.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, nearCopy.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, near.framebuffer);
    for (const auto& [low, high] : nearChanges) {
        glBlitFramebuffer(low.x, low.y, high.x, high.y, low.x, low.y, high.x, high.y, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    }
    nearChanges.clear();
    Drawing drawing(*this, near, near.framebuffer, false);
    for (const Drawable& single : geometry.Singles()) {
        if (!IsInCopy(single)) AddNearChange(drawing.Draw(single));
    }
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
    nearCopy.texture = TextureName();
    glBindTexture(GL_TEXTURE_2D, nearCopy.texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, nearSide, nearSide);
    glBindFramebuffer(GL_FRAMEBUFFER, nearCopy.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, nearCopy.texture, 0);

    glBindTexture(GL_TEXTURE_2D_ARRAY, texture);
    for (int layer = 0; const Map* map : {&near, &far}) {
        glBindFramebuffer(GL_FRAMEBUFFER, map->framebuffer);
        glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, texture, 0, layer++);
    }
}

bool ShadowMaps::IsCopyCurrent(const SceneGeometry& geometry) const {
    // Something that has come to rest since goes into the copy too.
    const Matrix toMap = ToMap(near);
    std::size_t inCopy = 0;
    for (const Drawable& single : geometry.Singles()) {
        if (IsInCopy(single)) {
            ++inCopy;
        } else if (geometry.Updates() - single.stillSince >= StillUpdates && InMap(single, toMap)) {
            return false;
        }
    }
    return inCopy == stillCasters.size();
}

bool ShadowMaps::IsInCopy(const Drawable& single) const {
    const auto found = std::ranges::lower_bound(stillCasters, single.source, {}, &StillCaster::source);
    return found != stillCasters.end() && found->source == single.source && found->stillSince == single.stillSince;
}

void ShadowMaps::DrawNearCopy(const SceneGeometry& geometry) {
    stillCasters.clear();
    Drawing drawing(*this, near, nearCopy.framebuffer, true);
    for (const Drawable& batch : geometry.Batches()) drawing.Draw(batch);
    for (const Drawable& single : geometry.Singles()) {
        if (geometry.Updates() - single.stillSince >= StillUpdates && !drawing.Draw(single).IsEmpty()) {
            stillCasters.push_back({single.source, single.stillSince});
        }
    }
    std::ranges::sort(stillCasters, {}, &StillCaster::source);
}

Matrix ShadowMaps::ToMap(const Map& map) const {
    const float scale = 2 / map.range;
    return ComposeMatrix({-map.center * scale, -1}, Quaternion(), {scale, scale, 2}) * worldToPlan;
}

void ShadowMaps::AddNearChange(TexelBox box) {
    if (box.IsEmpty()) return;
    // A box that grows may come to overlap one that it missed before.
    for (auto other = nearChanges.begin(); other != nearChanges.end();) {
        if (other->Overlaps(box)) {
            box = box.Including(*other);
            nearChanges.erase(other);
            other = nearChanges.begin();
        } else {
            ++other;
        }
    }
    nearChanges.push_back(box);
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
