/*
 * Turns flat outlines into single faces and closed solids. An outline becomes a ring of points in
 * space through Level or Upright; Polygon makes one face of a ring, and Loft joins several into a
 * skin. The other solids come down to Loft, by way of Prism or Lathe or directly. Each face passes
 * through AddFace, which drops degenerate ones, so callers may let rings collapse.
 */
#include "tools/art/models/shapes/primitives.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

/// Corners that coincide are merged, so a ring may shrink to a point or a line.
void AddFace(Shape& shape, std::vector<vec3> corners, Colour colour) {
    const auto same = [](vec3 a, vec3 b) { return glm::distance(a, b) < 1e-5f; };
    // This merges neighbours only, so the last corner is compared with the first separately. A
    // quadrilateral with one side shrunk to a point becomes a triangle; a ring shrunk to a point
    // leaves no face.
    corners.erase(std::unique(corners.begin(), corners.end(), same), corners.end());
    if (same(corners.front(), corners.back())) corners.pop_back();
    if (corners.size() >= 3) shape.faces.push_back({std::move(corners), colour});
}

// Adds up six times the signed volume of the tetrahedra between the origin and each triangle of a
// face's fan. The sign holds wherever the solid lies, but only because its skin is closed.
bool IsInsideOut(const Shape& solid) {
    float volume = 0;
    for (const Face& face : solid.faces) {
        for (std::size_t i = 2; i < face.corners.size(); ++i) {
            volume += glm::dot(face.corners[0], glm::cross(face.corners[i - 1], face.corners[i]));
        }
    }
    return volume < 0;
}

}

Outline Rectangle(vec2 size) {
    const vec2 half = size / 2.0f;
    return {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
}

Outline Octagon(vec2 size, float cut) {
    const vec2 outer = size / 2.0f;
    // A cut of 0 still gives eight points, in coinciding pairs, so that the ring can be lofted to
    // another octagon.
    const vec2 inner = outer - cut;
    return {{-inner.x, -outer.y}, {inner.x, -outer.y}, {outer.x, -inner.y}, {outer.x, inner.y},
            {inner.x, outer.y},   {-inner.x, outer.y}, {-outer.x, inner.y}, {-outer.x, -inner.y}};
}

Outline Circle(float radius, int sides) {
    Outline circle;
    for (int i = 0; i < sides; ++i) {
        // The half step puts the corners to either side of the top. The radius reaches to the
        // corners, so the sides lie slightly nearer the centre.
        const float angle = 2 * Pi * (i + 0.5f) / sides;
        circle.emplace_back(radius * std::sin(angle), radius * std::cos(angle));
    }
    return circle;
}

Outline Arch(vec2 size) {
    const float half = size.x / 2;
    // The curve starts half a width below the tip, so the height must be at least that. A size of
    // (2, 3) springs at (1, 2), passes (0.72, 2.52) and ends at (0, 3).
    const vec2 spring(half, size.y - half);
    const vec2 haunch(0.72f * half, size.y - 0.48f * half);
    return {{half, 0}, spring, haunch, {0, size.y}, {-haunch.x, haunch.y}, {-half, spring.y}, {-half, 0}};
}

std::vector<vec3> Level(const Outline& outline, float height) {
    std::vector<vec3> ring;
    for (const vec2 point : outline) ring.emplace_back(point.x, height, point.y);
    return ring;
}

std::vector<vec3> Upright(const Outline& outline, float z) {
    std::vector<vec3> ring;
    for (const vec2 point : outline) ring.emplace_back(point, z);
    return ring;
}

Shape Polygon(std::vector<vec3> corners, Colour colour, vec3 facing) {
    Shape shape;
    AddFace(shape, std::move(corners), colour);
    for (Face& face : shape.faces) {
        if (glm::dot(face.Normal(), facing) < 0) std::ranges::reverse(face.corners);
    }
    return shape;
}

Shape Pane(const Outline& outline, Colour colour) {
    return Polygon(Upright(outline, 0), colour, Forward);
}

Shape Patch(const Outline& outline, Colour colour) {
    return Polygon(Level(outline, 0), colour, Up);
}

Shape Loft(const std::vector<std::vector<vec3>>& rings, Colour colour) {
    Shape solid;
    const std::size_t count = rings.front().size();
    for (std::size_t ring = 1; ring < rings.size(); ++ring) {
        const auto& before = rings[ring - 1];
        const auto& after = rings[ring];
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t next = (i + 1) % count;
            // A ring shorter than the first makes at() throw.
            AddFace(solid, {before.at(i), before.at(next), after.at(next), after.at(i)}, colour);
        }
    }
    // The first cap runs backwards so that its winding agrees with the sides and the last cap. All
    // faces are then right or wrong together, and one volume test settles the order, whichever way
    // the rings were listed.
    AddFace(solid, {rings.front().rbegin(), rings.front().rend()}, colour);
    AddFace(solid, rings.back(), colour);
    if (IsInsideOut(solid)) {
        for (Face& face : solid.faces) std::ranges::reverse(face.corners);
    }
    return solid;
}

Shape Prism(const Outline& outline, float depth, Colour colour) {
    return Loft({Upright(outline, -depth / 2), Upright(outline, depth / 2)}, colour);
}

Shape Lathe(const Outline& profile, int sides, Colour colour) {
    std::vector<std::vector<vec3>> rings;
    for (const vec2 point : profile) rings.push_back(Level(Circle(point.x, sides), point.y));
    return Loft(rings, colour);
}

Shape Box(vec3 size, Colour colour) {
    return Prism(Rectangle(vec2(size)), size.z, colour);
}

Shape Block(vec3 size, Colour colour) {
    return Box(size, colour).Without(Down).Moved({0, size.y / 2, 0});
}

Shape SoftBox(vec3 size, float bevel, Colour colour) {
    const vec2 plan(size.x, size.z);
    const Outline waist = Octagon(plan, bevel);
    // Each corner of this rectangle is a doubled point above a cut corner of the waist, so the
    // skin closes there with a triangle.
    const Outline end = Octagon(plan - 2 * bevel, 0);
    const float half = size.y / 2;
    return Loft({Level(end, -half), Level(waist, bevel - half), Level(waist, half - bevel), Level(end, half)}, colour);
}

Shape Ball(vec3 radii, Colour colour, int sides) {
    // Eight sides give five bands, the middle one astride the equator. The end rings shrink to the
    // poles. Corners are merged at unit size, before the radii apply, so a small ball keeps its
    // faces.
    const int bands = sides / 2 + 1;
    Outline profile;
    for (int i = 0; i <= bands; ++i) profile.emplace_back(std::sin(Pi * i / bands), -std::cos(Pi * i / bands));
    return Lathe(profile, sides, colour).Scaled(radii);
}

Shape Rod(vec3 from, vec3 to, vec2 radii, Colour colour, int sides) {
    const vec3 span = to - from;
    // The rod is built along y, tipped towards z by the pitch and then swung round y by the yaw. A
    // span along -z gives 90 and 180 degrees. This relies on FromEuler turning about x before y.
    const float pitch = std::atan2(std::hypot(span.x, span.z), span.y);
    const float yaw = std::atan2(span.x, span.z);
    return Lathe({{radii[0], 0}, {radii[1], glm::length(span)}}, sides, colour)
        .Turned(glm::degrees(vec3(pitch, yaw, 0)))
        .Moved(from);
}

}
