#include "engine/render/occlusion_buffer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

using Point2 = glm::vec2;

/// The first cell, of `count` across the picture from -1 to 1, that reaches past the position, or the edge.
int CellBefore(float position, int count) {
    return static_cast<int>(std::floor(std::clamp((position + 1) / 2, 0.f, 1.f) * static_cast<float>(count)));
}

/// One past the last cell that begins before the position, or the edge.
int CellAfter(float position, int count) {
    return static_cast<int>(std::ceil(std::clamp((position + 1) / 2, 0.f, 1.f) * static_cast<float>(count)));
}

/// Its corners in counter-clockwise order, or fewer than three when they lie on a line.
void FindConvexHull(std::vector<Point2>& points, std::vector<Point2>& hull) {
    std::ranges::sort(points, [](Point2 a, Point2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    const auto turnsLeft = [](Point2 a, Point2 b, Point2 c) {
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) > 0;
    };
    hull.clear();
    // The lower chain from left to right, then the upper one back.
    for (int pass = 0; pass < 2; ++pass) {
        const std::size_t start = hull.size();
        for (const Point2& point : points) {
            while (hull.size() >= start + 2 && !turnsLeft(hull[hull.size() - 2], hull.back(), point)) hull.pop_back();
            hull.push_back(point);
        }
        hull.pop_back();  // It starts the other chain.
        std::ranges::reverse(points);
    }
}

}

void OcclusionBuffer::Begin(const View& view, int cellsAcross) {
    eye = view.eye;
    right = view.right;
    up = view.up;
    forward = view.forward;
    halfSize = view.halfSize;
    nearClip = view.nearClip;
    width = std::max(cellsAcross, 1);
    height = std::max(static_cast<int>(std::lround(width * halfSize.y / halfSize.x)), 1);
    nearness.assign(static_cast<std::size_t>(width) * height, 0);
}

OcclusionBuffer::Point OcclusionBuffer::Project(Vector3 point) const {
    const Vector3 offset = point - eye;
    const float depth = glm::dot(offset, forward);
    return {glm::dot(offset, right) / (depth * halfSize.x), glm::dot(offset, up) / (depth * halfSize.y), 1 / depth};
}

void OcclusionBuffer::AddBox(const Matrix& box) {
    const Vector3 middle = box[3];
    std::array<Vector3, 8> corners;
    for (int corner = 0; corner < 8; ++corner) {
        corners.at(corner) = middle;
        for (int axis = 0; axis < 3; ++axis)
            corners.at(corner) += Vector3(box[axis]) * ((corner >> axis & 1) ? 1.f : -1.f);
        // A box too large for a float hides nothing: its picture could not be worked out.
        if (!IsFinite(corners.at(corner) - eye)) return;
    }

    // Along a ray into the box, the faces that look at the eye are crossed in turn, and the box begins at the last of
    // them: the nearness is the least of theirs.
    faces.clear();
    for (int axis = 0; axis < 3; ++axis) {
        const Vector3 normal = glm::cross(Vector3(box[(axis + 1) % 3]), Vector3(box[(axis + 2) % 3]));
        for (const float sign : {1.f, -1.f}) {
            const Vector3 outward = normal * (glm::dot(normal, Vector3(box[axis])) * sign > 0 ? 1.f : -1.f);
            const float lead = glm::dot(outward, eye - (middle + Vector3(box[axis]) * sign));
            if (!(lead > 0)) continue;
            faces.push_back({-halfSize.x * glm::dot(outward, right) / lead, -halfSize.y * glm::dot(outward, up) / lead,
                             -glm::dot(outward, forward) / lead});
        }
    }
    if (faces.empty()) return;

    // What lies beyond the near clip, on the picture.
    points.clear();
    for (int corner = 0; corner < 8; ++corner) {
        const float depth = DepthOf(corners.at(corner));
        if (depth >= nearClip) {
            const Point point = Project(corners.at(corner));
            points.push_back({point.x, point.y});
        }
        for (int axis = 0; axis < 3; ++axis) {
            const int other = corner ^ (1 << axis);
            const float otherDepth = DepthOf(corners.at(other));
            if (other < corner || (depth < nearClip) == (otherDepth < nearClip)) continue;
            const Vector3 crossing =
                glm::mix(corners.at(corner), corners.at(other), (nearClip - depth) / (otherDepth - depth));
            const Point point = Project(crossing);
            points.push_back({point.x, point.y});
        }
    }
    FindConvexHull(points, hull);
    if (hull.size() < 3) return;

    // Inside on the left of each edge.
    edges.clear();
    Point2 low(1), high(-1);
    for (std::size_t at = 0; at < hull.size(); ++at) {
        const Point2 from = hull[at];
        const Point2 to = hull[(at + 1) % hull.size()];
        edges.push_back({from.y - to.y, to.x - from.x, from.x * to.y - from.y * to.x});
        low = glm::min(low, from);
        high = glm::max(high, from);
    }

    const Point2 half(1.f / static_cast<float>(width), 1.f / static_cast<float>(height));
    const int left = CellBefore(low.x, width);
    const int rightmost = CellAfter(high.x, width) - 1;
    const int bottom = CellBefore(low.y, height);
    const int top = CellAfter(high.y, height) - 1;
    for (int row = bottom; row <= top; ++row) {
        for (int column = left; column <= rightmost; ++column) {
            const Point2 cell = (Point2(column, row) * 2.f + 1.f) * half - 1.f;
            if (!std::ranges::all_of(edges, [&](const Plane& edge) { return edge.Lowest(cell, half) >= 0; })) continue;
            float covered = INFINITY;
            float bound = INFINITY;
            for (const Plane& face : faces) {
                covered = std::min(covered, face.Lowest(cell, half));
                bound = std::min(bound, face.Highest(cell, half));
            }
            // Where the near clip cuts the box open, what lies behind shows through.
            if (!(bound <= 1 / nearClip)) continue;
            float& stored = nearness[static_cast<std::size_t>(row) * width + column];
            stored = std::max(stored, covered);
        }
    }
}

bool OcclusionBuffer::Hides(const Bounds& bounds) const {
    Point2 low(INFINITY), high(-INFINITY);
    float nearest = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 sign((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
        const Vector3 point = bounds.center + bounds.extents * sign;
        if (!(DepthOf(point) >= nearClip)) return false;
        const Point projected = Project(point);
        low = glm::min(low, Point2(projected.x, projected.y));
        high = glm::max(high, Point2(projected.x, projected.y));
        nearest = std::max(nearest, projected.nearness);
    }
    if (!(low.x < 1 && low.y < 1 && high.x > -1 && high.y > -1)) return false;

    const int left = CellBefore(low.x, width);
    const int rightmost = CellAfter(high.x, width) - 1;
    const int bottom = CellBefore(low.y, height);
    const int top = CellAfter(high.y, height) - 1;
    for (int row = bottom; row <= top; ++row) {
        const float* cells = &nearness[static_cast<std::size_t>(row) * width];
        if (!std::all_of(cells + left, cells + rightmost + 1, [&](float stored) { return stored > nearest; }))
            return false;
    }
    return true;
}

}
