/*
 * Records where an object has been as a list of points, and builds the quads of a fading ribbon
 * from it. After each frame `OnAfterFrame` drops the expired points and adds the present pose;
 * `AddTriangles` reads the list and works out sides and fading afresh. One list may hold several
 * ribbons, which `joinsPrevious` keeps apart.
 */
#include "engine/render/trail_renderer.h"

#include <algorithm>

#include "engine/core/type_builder.h"

namespace engine {
namespace {

constexpr std::size_t MaxPoints = 256;
/// Metres in one frame. An object that moves farther has been put somewhere else.
constexpr float LongestMove = 10;
/// The share of its life that a point spends fading.
constexpr float FadingShare = 0.4f;

}

void TrailRenderer::Describe(TypeBuilder<TrailRenderer>& type) {
    type.Field("emitting", &TrailRenderer::emitting)
        .Field("lifetime", &TrailRenderer::lifetime)
        .Field("width", &TrailRenderer::width)
        .Field("spacing", &TrailRenderer::spacing)
        .Field("color", &TrailRenderer::color)
        .Property("pointCount", &TrailRenderer::PointCount);
}

void TrailRenderer::OnCreate() {
    points.reserve(MaxPoints);
}

void TrailRenderer::OnDisable() {
    ListedComponent::OnDisable();
    points.clear();
}

void TrailRenderer::OnAfterFrame(float) {
    const double now = Time().Now();
    // Ages fall along the list, so this is where the expired points end. When none is living it is
    // the end, and the list empties.
    const auto living = std::ranges::find_if(points, [&](const Point& point) { return now - point.time < lifetime; });
    points.erase(points.begin(), living);

    const bool wasLaying = std::exchange(isLaying, emitting);
    if (!emitting) return;

    const Matrix pose = GetTransform().DrawnMatrix();
    Point head{pose[3], Vector3(pose[1]) * (width / 2), now, false};
    // The first point after a pause, a clearing or a jump starts a new ribbon.
    head.joinsPrevious =
        wasLaying && !points.empty() && glm::distance(points.back().position, head.position) < LongestMove;

    // The last point moves along until its piece reaches `spacing`. With 0.5 and moves of 0.2, the
    // point at 0.2 gives way to 0.4 and that to 0.6, which stays.
    const bool isLastPieceShort = head.joinsPrevious && points.size() > 1 && points.back().joinsPrevious &&
                                  glm::distance(points.back().position, points.end()[-2].position) < spacing;
    if (isLastPieceShort) points.pop_back();
    if (points.size() == MaxPoints) points.erase(points.begin());
    points.push_back(head);
}

Vector3 TrailRenderer::SideAt(std::size_t index) const {
    const Point& point = points[index];
    const Point& before = index > 0 && point.joinsPrevious ? points[index - 1] : point;
    const Point& after = index + 1 < points.size() && points[index + 1].joinsPrevious ? points[index + 1] : point;
    return Normalized(glm::cross(point.up, after.position - before.position)) * glm::length(point.up);
}

void TrailRenderer::AddTriangles(std::vector<EffectVertex>& triangles) const {
    const auto edges = [this](std::size_t index) {
        const Point& point = points[index];
        // With a life of 5 seconds a point keeps its full alpha for 3; at 4, 0.2 of its life is
        // left, which gives half.
        const float lifeLeft = 1 - static_cast<float>(Time().Now() - point.time) / lifetime;
        const PackedColor faded = Premultiplied({color.r, color.g, color.b, color.a * Clamp01(lifeLeft / FadingShare)});
        const Vector3 side = SideAt(index);
        return std::pair(EffectVertex{point.position - side, faded}, EffectVertex{point.position + side, faded});
    };
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (!points[i].joinsPrevious) continue;
        const auto [fromLeft, fromRight] = edges(i - 1);
        const auto [toLeft, toRight] = edges(i);
        AddQuad(triangles, {fromLeft, toLeft, toRight, fromRight});
    }
}

}
