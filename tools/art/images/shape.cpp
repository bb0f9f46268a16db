/*
 * Represents shapes as functions from a point to a signed distance, negative inside and positive
 * outside. Disc, Box, Stroke, Arc and Polygon make the basic ones; the methods and operators wrap
 * copies of existing functions in a new one, so a shape never changes the one it came from. Work
 * happens only when a point is sampled, and a sample runs through the whole nest of functions.
 * Callers use the values as true lengths for soft edges and for skipping, so a new operation must
 * keep distances to scale.
 */
#include "tools/art/images/shape.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

namespace art::flat {
namespace {

float DistanceToSegment(Point p, Point a, Point b) {
    const Point along = b - a;
    // Clamping holds the nearest point between the ends. These must differ, as equal ones would
    // divide by zero.
    return glm::distance(p, a + along * std::clamp(glm::dot(p - a, along) / glm::dot(along, along), 0.0f, 1.0f));
}

float DistanceToPath(Point p, const std::vector<Point>& points) {
    float nearest = glm::distance(p, points.front());
    for (size_t i = 1; i < points.size(); ++i)
        nearest = std::min(nearest, DistanceToSegment(p, points[i - 1], points[i]));
    return nearest;
}

bool IsInside(Point p, const std::vector<Point>& loop) {
    bool inside = false;
    for (size_t i = 1; i < loop.size(); ++i) {
        const Point a = loop[i - 1], b = loop[i];
        // Counts crossings to the right of the point, an odd number meaning inside. Comparing with
        // > on both ends counts a shared corner once and skips level edges, which would divide by
        // zero. The loop must repeat its first point at the end.
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y)) inside = !inside;
    }
    return inside;
}

}

Shape Shape::Moved(Point by) const {
    return {[d = distance, by](Point p) { return d(p - by); }};
}

Shape Shape::Turned(float degrees) const {
    // Turns the sample backwards, which turns the shape counterclockwise: at 90 degrees, (0, 1) is
    // looked up at (1, 0).
    return {[d = distance, x = Polar(1, degrees)](Point p) { return d({glm::dot(p, x), p.y * x.x - p.x * x.y}); }};
}

Shape Shape::Scaled(float factor) const {
    // Multiplying by the factor turns the result back into outer units; without it, edges would
    // blur or sharpen with scale.
    return {[d = distance, factor](Point p) { return d(p / factor) * factor; }};
}

Shape Shape::Grown(float by) const {
    return {[d = distance, by](Point p) { return d(p) - by; }};
}

Shape Shape::Flipped() const {
    return {[d = distance](Point p) { return d({-p.x, p.y}); }};
}

Shape Shape::Mirrored() const {
    return *this | Flipped();
}

Shape Shape::Around(int count) const {
    Shape all = *this;
    for (int i = 1; i < count; ++i) all = std::move(all) | Turned(360.0f * float(i) / float(count));
    return all;
}

Shape Shape::Outline(float width) const {
    // The line straddles the edge: a disc of 9.3 with width 1.8 covers 8.4 to 10.2.
    return {[d = distance, width](Point p) { return std::abs(d(p)) - width / 2; }};
}

Shape operator|(Shape a, Shape b) {
    return {[a = std::move(a), b = std::move(b)](Point p) { return std::min(a.distance(p), b.distance(p)); }};
}

Shape operator&(Shape a, Shape b) {
    return {[a = std::move(a), b = std::move(b)](Point p) { return std::max(a.distance(p), b.distance(p)); }};
}

Shape operator-(Shape a, Shape b) {
    return {[a = std::move(a), b = std::move(b)](Point p) { return std::max(a.distance(p), -b.distance(p)); }};
}

Shape Over(const Shape& front, const Shape& back) {
    // Cuts a gap of 1.3 around the front shape.
    return front | (back - front.Grown(1.3f));
}

Point Polar(float radius, float degrees) {
    return radius * Point(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
}

Shape Disc(Point center, float radius) {
    return {[=](Point p) { return glm::distance(p, center) - radius; }};
}

Shape Box(Point center, Point halfSize, float cornerRadius) {
    return {[=](Point p) {
        // The half size includes the rounding: for 5 by 5 with radius 1, the point (5, 0) gives
        // (1, -4) and so a distance of 0.
        const Point beyond = glm::abs(p - center) - halfSize + cornerRadius;
        return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - cornerRadius;
    }};
}

Shape Stroke(std::vector<Point> points, float width) {
    return {[points = std::move(points), width](Point p) { return DistanceToPath(p, points) - width / 2; }};
}

Shape Arc(Point center, float radius, float fromDegrees, float toDegrees, float width) {
    const Point from = center + Polar(radius, fromDegrees), to = center + Polar(radius, toDegrees);
    const Point middle = Polar(1, (fromDegrees + toDegrees) / 2);
    const float leastCosine = Polar(1, (toDegrees - fromDegrees) / 2).x;
    return {[=](Point p) {
        const float reach = glm::distance(p, center);
        // Compares the angle to the arc's middle by cosine, scaled by reach to avoid a division at
        // the centre. Points outside the sweep measure to the nearer end, which rounds the caps.
        const bool isBeside = glm::dot(p - center, middle) >= leastCosine * reach;
        return (isBeside ? std::abs(reach - radius) : std::min(glm::distance(p, from), glm::distance(p, to))) -
               width / 2;
    }};
}

Shape Polygon(std::vector<Point> corners, float rounding) {
    corners.push_back(Point(corners.front()));
    return {[loop = std::move(corners), rounding](Point p) {
        // Rounding pushes the edge outwards, so the shape ends up larger than its corners.
        return (IsInside(p, loop) ? -1.0f : 1.0f) * DistanceToPath(p, loop) - rounding;
    }};
}

}
