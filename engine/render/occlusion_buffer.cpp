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
    // A box shows at most three faces to a point outside it; one without a face or with more hides nothing.
    if (faces.empty() || faces.size() > 3) return;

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
    const auto isInside = [&](Point2 cell) {
        return std::ranges::all_of(edges, [&](const Plane& edge) { return edge.Lowest(cell, half) >= 0; });
    };
    for (int row = bottom; row <= top; ++row) {
        const float y = (static_cast<float>(row) * 2 + 1) * half.y - 1;
        const auto cellAt = [&](int column) { return Point2((static_cast<float>(column) * 2 + 1) * half.x - 1, y); };
        // Each edge bounds the cells of the row that lie inside it on one side: where it crosses the row, widened by
        // a cell for rounding, and then narrowed by the test itself.
        float from = static_cast<float>(left), to = static_cast<float>(rightmost);
        for (const Plane& edge : edges) {
            const float rest = edge.y * y + edge.constant - edge.Reach(half);
            if (edge.x == 0) {
                if (!(rest >= 0)) to = -INFINITY;
                continue;
            }
            const float crossing = ((-rest / edge.x + 1) / half.x - 1) / 2;
            if (edge.x > 0) from = std::max(from, crossing - 1);
            if (edge.x < 0) to = std::min(to, crossing + 1);
        }
        if (!(from <= to)) continue;
        int first = static_cast<int>(std::ceil(from));
        int last = static_cast<int>(std::floor(to));
        while (first <= last && !isInside(cellAt(first))) ++first;
        while (last >= first && !isInside(cellAt(last))) --last;

        // Along the row, the faces are functions of x alone. There are at most three; the first stands in for those
        // that are missing, which changes no least value.
        std::array<float, 3> slopes{}, lows{}, highs{};
        for (std::size_t face = 0; face < slopes.size(); ++face) {
            const Plane& plane = faces[face < faces.size() ? face : 0];
            slopes.at(face) = plane.x;
            lows.at(face) = plane.y * y + plane.constant - plane.Reach(half);
            highs.at(face) = plane.y * y + plane.constant + plane.Reach(half);
        }
        float* stored = &nearness[static_cast<std::size_t>(row) * width];
        for (int column = first; column <= last; ++column) {
            const float x = cellAt(column).x;
            const float covered = std::min({slopes[0] * x + lows[0], slopes[1] * x + lows[1], slopes[2] * x + lows[2]});
            const float bound =
                std::min({slopes[0] * x + highs[0], slopes[1] * x + highs[1], slopes[2] * x + highs[2]});
            // Where the near clip cuts the box open, what lies behind shows through.
            if (bound <= 1 / nearClip) stored[column] = std::max(stored[column], covered);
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
